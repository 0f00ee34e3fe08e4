#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AutomaticSpawnController;
class DragConsoleController;

/// One tutorial. It runs while its node is active, and meanwhile the computer archers stand still as targets
/// and nothing falls from the sky. One that overrides a step of the lifecycle calls this one's too.
class GuideStep : public Component {
public:
    Event<> onGuideCompleted;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void update() override;

    /// `player` is new: at the start, and for the fighter that follows a death.
    virtual void listenToPlayer() {}

    /// Empty while the player has no fighter.
    Ref<DragConsoleController> player;

private:
    void blockArcher();
    void findPlayer();

    Ref<AutomaticSpawnController> automaticSpawner_;
    std::vector<Ref<Node>> itemSpawns_;
};
