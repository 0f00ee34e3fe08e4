#pragma once

#include "engine/scene/Component.h"

class QuiverlingController;

/// Drives an animated skill: it charges, waits until the fighter stands idle before a living rival, and
/// fires.
class StickmanSkillController : public Component {
public:
    Ref<QuiverlingController> Archer;
    /// A charge has begun.
    Event<> OnSkillReload;

private:
    void firstFrame() override { charge(); }
    void update() override;

    void charge();

    bool charged_ = false;
};
