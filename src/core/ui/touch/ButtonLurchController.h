#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Animator;

/// What makes a node feel like a button: a press plays the clip "Lurch", in real time, and the sound "click".
/// It stays quiet while a `Button` on its node is not interactable.
class ButtonLurchController : public Component {
public:
    /// A press has ended over the button. Driven by touch events, it is raised even while this is disabled.
    Event<> onClicked;
    /// A press has begun.
    Event<> onTouched;

    /// Off, it watches the primary pointer instead of taking touches, and so works through what covers it.
    bool animateonEventTrigger = true;
    bool Lurch = true;
    /// What lurches; when unset, its own node.
    Ref<Node> LurchTransform;

    /// The press.
    void onPointerEnter();
    void onPointerClicked() { onClicked(); }

    /// Plays one of the animator's clips. Without `useTimeScale` the routine steps it in real time, whichever
    /// clock the animator follows, and calls `onComplete` a frame after its end.
    static Routine PlayAnimation(Ref<Animator> animation, std::string clipName, bool useTimeScale,
                                 std::function<void()> onComplete = {});

private:
    void whenCreated() override;
    void whenEnabled() override;
    void update() override;

    void loadLurch();
    void takeTouches();
    bool isPointerInside() const;

    /// Unset when there is no clip to play.
    Ref<Animator> anim_;
    /// Unset when there is no sound to play.
    AudioClip clickSound_;
    /// The press that it watches began inside.
    bool handon_ = false;
};
