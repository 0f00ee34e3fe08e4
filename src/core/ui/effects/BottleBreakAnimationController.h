#pragma once

#include <optional>

#include "core/ui/effects/BottleBreakAnimation.h"
#include "engine/draw/Image.h"

/// Shows a thrown thing from the start of its shot to the end, where an `Effect` takes its place.
template <class Effect>
class BreakingShotController : public Component {
public:
    Ref<Image> image;
    /// Its `PlayParticle` shows the break.
    Ref<Effect> BottleBreakAnimation;
    /// Real seconds after its first frame in which nothing breaks.
    double quietSeconds = 0.5;

    void StartShoot() { image->setEnabled(true); }
    void EndShoot() {
        image->setEnabled(false);
        if (startTime_ && gameTime().realNow() - *startTime_ > quietSeconds)
            BottleBreakAnimation->PlayParticle();
    }

private:
    void firstFrame() override { startTime_ = gameTime().realNow(); }

    std::optional<double> startTime_;
};

class BottleBreakAnimationController : public BreakingShotController<::BottleBreakAnimation> {};
