#pragma once

#include "engine/scene/Component.h"
#include "net/MatchTiming.h"

class Text;

/// The introduction of a match: the two names face to face. The match starts once, at the first of
/// `startGame`, the node's deactivation and a time limit.
class StartMatchController : public Component {
public:
    /// How long after the pairing the server starts the match, in seconds. The introduction takes as long.
    static constexpr float kServerStart =
        std::chrono::duration<float>(socketplugin::kMatchIntroduction).count();

    Ref<Text> text;
    Event<> onStartCompleted;

    /// Activates the node.
    void startCount(std::function<void()> onCountCompleted);
    void startGame();
    /// Starts the match and hides the introduction. Once the match has started it does nothing.
    void fullyHide();

private:
    void whenCreated() override;
    void whenDisabled() override;

    bool pending_ = true;
};
