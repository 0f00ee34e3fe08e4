#pragma once

#include "engine/scene/Component.h"

class QuiverlingController;

/// Drives a skill that is a weapon: it charges, hands the fighter that weapon for one shot, and starts over.
class StickmanControllableSkillController : public Component {
public:
    Ref<QuiverlingController> Archer;

private:
    void firstFrame() override;

    void charge();
    void UseSpecialWeapon();
    void OnArcherArrowShot();
    /// False for a dead fighter, and then this removes itself.
    bool IsSkillable();
};
