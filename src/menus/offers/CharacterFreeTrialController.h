#pragma once

#include "engine/base/PerRun.h"
#include "menus/offers/CharacterOffer.h"

/// The popup that lends a character for one battle, for a rewarded video. One loan is made in a run.
class CharacterFreeTrialController : public CharacterOffer {
public:
    static constexpr char kTemplate[] = "Character Free Trial";
    /// The loans made since the launch.
    static inline PerRun<int> TrialCount = 0;

    /// Offers any character that the player lacks, or else the last of the catalogue.
    static CharacterFreeTrialController& ShowNotification();
    static int getNotificationCount() { return TrialCount > 0 ? 0 : lockedCount(); }
    static bool isNotificationAvailable() { return getNotificationCount() > 0; }

    Ref<Text> Title;

    void ButtonClicked();

private:
    void firstFrame() override;
    void lend();
};
