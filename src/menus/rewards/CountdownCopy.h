#pragma once

#include "core/ui/timers/CountdownController.h"
#include "engine/scene/Resources.h"

/// The one running copy of a hidden countdown. A countdown runs only once, so each wait needs a new copy.
class CountdownCopy {
public:
    /// Replaces it with one that counts real seconds, in the place of `original`.
    CountdownController& restart(const CountdownController& original, float duration) {
        drop();
        auto& countdown = instantiate(original, original.node().parent());
        countdown.duration = duration;
        countdown.useTimeScale = false;
        copy_ = countdown.node();
        copy_->setSiblingIndex(original.node().siblingIndex());
        copy_->setActive(true);
        return countdown;
    }

    void drop() {
        if (!copy_) return;
        copy_->setActive(false);
        copy_->destroy();
    }

private:
    Ref<Node> copy_;
};
