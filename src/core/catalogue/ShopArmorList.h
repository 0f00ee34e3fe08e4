#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prefs/GamePreference.h"
#include "engine/base/PerRun.h"
#include "engine/draw/Sprite.h"

class Node;

/// The eleven characters, which of them the player owns and wears, and the one lent for a free trial.
class ShopArmorList {
public:
    /// What the store knows about one character.
    struct ArmorPref {
        std::string key;

        /// Starts its time of ownership now, also when it is already owned.
        void buy() const;
        /// Seconds since the purchase. Far beyond any rental when there was none, or when the clock has been
        /// turned back before it.
        float getUsedTime() const;
        /// The moment of the purchase, in seconds since the year 1.
        float getBuyTime() const;

        /// Rewarded videos watched towards it.
        int getAds() const { return ads().getValue(); }
        void addAds(int add) const { addTo(ads(), add); }
        int getTrialTimes() const { return trials().getValue(); }
        void setTrialTimes(int times) const { trials().setValue(times); }

    private:
        GameIntegerPreference ads() const { return {key + "_ads", 0}; }
        GameIntegerPreference trials() const { return {key + "_trial", 0}; }
        std::int64_t boughtAt() const;
    };

    struct Armor {
        int index = 0;
        /// The stem of its resource and preference names.
        std::string ID;
        std::string name;
        std::string resourcesImage;
        std::string animationImage;
        std::string SkillDescription;
        /// Health on top of a fighter's 100.
        float boostHealth = 0;
        /// How many seconds a purchase lasts.
        float expiryTime = 0;
        /// The ways to get it: coins, diamonds, watched videos. 0 where a way is not offered.
        int price = 0;
        int DiamondPrice = 0;
        int video = 0;

        ArmorPref pref() const { return {ID + "pref"}; }
        bool isHasBought() const { return pref().getUsedTime() < expiryTime; }

        Sprite getImage() const { return resourcesImage; }
        /// The templates of its animated picture and of its fighter; null when missing.
        Node* getAnimationImage() const;
        Node* prefab() const;
        std::string getPrefabResourcesName() const { return "Stickman_" + ID; }
    };

    static constexpr char currentArmorKey[] = "currentArmor";
    static constexpr char armorsInformationKey[] = "ArmorsInformation";
    /// The characters of the two-player match, by index.
    static inline const GameIntegerPreference TwoPlayerArmorLeft{"TPLeft", 0};
    static inline const GameIntegerPreference TwoPlayerArmorRight{"TPRight", 0};

    /// Built on first use and kept for the run, so a pointer to a character stays good.
    static const std::vector<Armor>& armors();
    /// A new catalogue: the stored copy when that is sound, or else the built-in one.
    static std::vector<Armor> getArmorsInformation();
    /// Stores a whole catalogue for the runs to come; a short one is ignored.
    static void updateArmorsInformation(const std::vector<Armor>& list);

    /// The equipped character or, once that has expired, the owned one with the highest coin price.
    static const Armor& getCurrentArmor();
    static void setCurrentArmor(int ID);
    /// The index for the coming match: that of a pending trial, or else the stored one, owned or not.
    static int GetNextUseArmor();

    /// Lends the character of that index for the next battle; -1 lends none.
    static void setWeaponTrial(int weaponID);
    /// Called as a battle is created: it takes up a pending trial, and ends the one of the battle before.
    static void UpdateWeaponTrial();
    /// The index of the character that is lent, or -1.
    static int getWeaponTrial() { return TrialWeaponID; }

private:
    static constexpr int kNoTrial = -1;

    static inline PerRun<int> TrialWeaponID = kNoTrial;
    /// A trial has been granted, and no battle has started since.
    static inline PerRun<bool> inTrial = false;
};
