#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class RectTransformTouch;

/// Points at the play button until a touch begins inside it.
class PlayButtonGuideController : public Component {
public:
    Ref<RectTransformTouch> playTouchGuideButton;
    /// The pointer and its words.
    Ref<Node> playTouchGuideView;
    Event<> onGuideCompleted;

private:
    void whenEnabled() override;
    void whenDisabled() override { stopListening(); }

    void stopListening();

    ListenerId itemTouched_ = 0;
};
