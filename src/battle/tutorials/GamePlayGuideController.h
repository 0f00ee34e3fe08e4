#pragma once

#include "battle/tutorials/GuideState.h"
#include "core/prefs/GamePreference.h"
#include "engine/scene/Component.h"

class AimingGuideController;
class BoomGuideController;
class GuideStep;
class ItemPanelButton;
class SuperDamageGuideController;

/// Leads the player through those tutorials that they have not completed, then deactivates its own node.
class GamePlayGuideController : public Component, public GuideState {
public:
    /// Inactive siblings below this node.
    Ref<AimingGuideController> aimGuide;
    Ref<BoomGuideController> boomGuide;
    Ref<SuperDamageGuideController> superDamageGuide;

    Ref<ItemPanelButton> itemPanelButton;
    /// Shown at the end if any tutorial ran, so it must not lie below this node.
    Ref<Node> congratulationView;

private:
    void whenEnabled() override { inGuide = true; }
    void whenDisabled() override { inGuide = false; }
    void firstFrame() override { start(lead()); }

    Routine lead();
    Routine teach();
    /// Runs one tutorial to its end, and stores that in `done`.
    Routine run(Ref<GuideStep> tutorial, GameBooleanPreference done);
};
