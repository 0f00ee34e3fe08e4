#pragma once

#include "engine/scene/Component.h"

class SkeletonAnimator;

/// Has a character's picture show off its skill now and then, for as long as it is active.
class SkillCycle : public Component {
public:
    Ref<SkeletonAnimator> skeleton;
    /// The shortest and the longest wait before each skill, in seconds.
    Vec2 SkillDelayTime{2, 7};
    std::string IdleKey = "iddle";
    /// How long the skill is held; 0 or less is its animation's own length.
    float SkillTime = 0;
    std::string SkillKey = "skill";

protected:
    explicit SkillCycle(TimeBase timeBase) : timeBase_(timeBase) {}

private:
    void whenEnabled() override { start(cycle()); }
    void whenDisabled() override;

    Routine cycle();
    void idle() const;

    TimeBase timeBase_;
};
