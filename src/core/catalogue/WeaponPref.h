#pragma once

#include <string>
#include <vector>

/// The ten weapons, which of them the player owns, and the one that is equipped.
class WeaponPref {
public:
    struct WeaponProperty {
        /// The template of a fighter that carries it, and the stem of the keys that store its ownership.
        std::string resourceName;
        std::string name;
        /// In coins.
        int price = 0;
        /// The fill of the shop's damage bar, 0 to 1.
        float damage = 0;
        /// For the shop: the time between shots, and in markup what a super arrow does to it.
        std::string delayDescribe;
        std::string superDamageDescribe;
        /// Its place in the table, which `weapons()` fills in.
        int index = 0;

        /// Whether the player owns it. The first weapon is always owned.
        bool isTakeOwn() const;
        bool isActive() const;
        /// Equips it, owned or not.
        void setActive() const;
        /// Takes the price unless it is `free`, but does not equip. False when coins are lacking.
        bool buy(bool free) const;
    };

    static constexpr char weaponActiveKey[] = "WP.a";
    /// Followed by a weapon's `resourceName`.
    static constexpr char weaponTakeOwnKey[] = "WP.t";

    static const std::vector<WeaponProperty>& weapons();
    /// Null when the store names no weapon of the table.
    static const WeaponProperty* getCurrentActiveWeapon();
    /// The equipped weapon's index, or -1.
    static int GetNextUseWeapon();
};
