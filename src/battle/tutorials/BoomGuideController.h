#pragma once

#include "battle/tutorials/GuideStep.h"

class BoomController;

/// The second tutorial: a bomb falls on the player. It is over when the bomb goes off, shield or no shield.
class BoomGuideController : public GuideStep {
public:
    Ref<BoomController> boomPrefab;
    Ref<Node> boomGuideView;

private:
    void whenEnabled() override;

    Routine bombUntilExploded();
    BoomController& dropBomb();

    bool exploded_ = false;
};
