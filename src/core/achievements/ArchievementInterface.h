#pragma once

#include <memory>
#include <string>

#include "core/prefs/GamePreference.h"

/// One achievement: a count that the player's deeds raise, and the reward for reaching its target. The fields
/// come from its file in assets/achievements; its progress lives in the preference store.
class ArchievementInterface {
public:
    /// The asset of that name, which is its kind followed by a number. Read once and then shared; one that is
    /// missing or malformed throws.
    static std::shared_ptr<ArchievementInterface> load(const std::string& name);

    virtual ~ArchievementInterface() = default;

    /// The target, and where the count starts.
    int maximumValue = 1;
    int defaultValue = 0;
    int bonusCoins = 0;
    /// A preference that overrides `bonusCoins` while it exists.
    std::string bonusCoinPrefKey;
    /// The index of a chest that comes with the coins, or -1.
    int chestID = -1;
    /// Carried for whoever edits the files; no rule reads it.
    int completedOrder = 0;
    /// The stem of its preference keys.
    std::string prefKey;
    /// A daily achievement starts afresh each day and pays once a day; the others start afresh when claimed.
    bool rewardOnceADay = true;

    /// The count, and how often the reward was claimed.
    GameIntegerPreference pref() const { return {prefKey + "value", defaultValue}; }
    GameIntegerPreference rewardedCount() const { return {prefKey + "count", 0}; }
    /// The days of the last claim and of the last daily reset.
    GameStringPreference pickedRewardTime() const { return {prefKey + "time"}; }
    GameStringPreference resetRewardToday() const { return {prefKey + "check"}; }

    virtual std::string description() const = 0;

    void addCount(int add) const { addTo(pref(), add); }
    int getBonusCoin() const;
    bool givesChest() const { return chestID >= 0; }
    bool isReached() const { return pref().getValue() >= maximumValue; }
    bool isPickedRewardToday() const;
    /// It is a daily one and has paid today.
    bool isDoneForToday() const { return rewardOnceADay && isPickedRewardToday(); }
    bool isClaimable() const { return isReached() && !isDoneForToday(); }

    /// Claims the reward. Whether the target is reached is for the caller to test.
    void setPicked() const;
    /// Starts a daily achievement afresh, unless that has happened today.
    void UpdateTodayAchievement() const;
    void init() const { UpdateTodayAchievement(); }

protected:
    /// What else a kind does at the daily reset.
    virtual void resetArchievement() const {}
};
