#pragma once

#include "battle/tutorials/GuideStep.h"

/// The third tutorial: close the hint, which using the super arrow does, and shoot.
class SuperDamageGuideController : public GuideStep {
public:
    Ref<Node> superDamageGuideView;

private:
    void whenEnabled() override;
    void whenDisabled() override;
    void listenToPlayer() override;
};
