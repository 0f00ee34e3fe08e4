#pragma once

#include "engine/scene/Component.h"

/// Shows and hides its node through the node's `StateAnimator`, whose flag "show" plays the two animations.
/// The one that hides is expected to end in `fullyHide` or `destroy`.
class Popup : public Component {
public:
    /// The "potential" ones come before the change, the others after it. None waits for the animation.
    struct Event {
        ::Event<> onPotentialShow;
        ::Event<> onShow;
        ::Event<> onPotentialHide;
        ::Event<> onHide;
    };

    Event popupEvent;
    /// After `fullyHide`.
    ::Event<> onFullyHidden;

    void show();
    /// The node stays active while it animates out.
    void hide();
    void fullyHide();
    void destroy() { node().destroy(); }
};
