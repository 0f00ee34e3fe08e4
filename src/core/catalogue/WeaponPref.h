#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// The weapons, which of them the player owns, and the one that is equipped.
class WeaponPref {
public:
    /// What a super arrow multiplies.
    enum class PowerType { Number, Damage };

    /// A row of the catalogue, as it is written.
    struct Listing {
        std::string_view resourceName;
        /// Of the text of its name.
        std::string_view nameID;
        /// In coins, from 1 to 999,999.
        int price;
        /// The fill of the shop's damage bar, 0 to 1.
        float damage;
        /// Such as "0.3s": the time between shots, which its fighter keeps.
        std::string_view delayDescribe;
        /// Two or three missiles, or times the damage, for a super arrow.
        int powerFactor;
        PowerType powerType;
    };

    /// Numbered by their place, which the store keeps for the equipped weapon: a new weapon goes at the end,
    /// and none ever moves or goes.
    static constexpr Listing kListings[]{
        {"Quiverling1", "ShopWeaponArcherName", 1000, 0.3f, "0.3s", 2, PowerType::Number},
        {"StickmanAxe", "ShopWeaponAxeName", 30000, 0.5f, "0.35s", 2, PowerType::Damage},
        {"StickmanKnife", "ShopWeaponKnifeName", 20000, 0.5f, "0.25s", 2, PowerType::Number},
        {"StickmanTenis", "ShopWeaponTenisName", 6000, 0.2f, "0.12s", 2, PowerType::Damage},
        {"StickmanSpear", "ShopWeaponSpearName", 12000, 0.3f, "0.15s", 2, PowerType::Damage},
        {"StickmanGrenade", "ShopWeaponGrenadeName", 80000, 1.0f, "0.5s", 3, PowerType::Number},
        {"StickmanMagicCard", "ShopWeaponMagicCardName", 25000, 0.4f, "0.25s", 3, PowerType::Number},
        {"StickmanBrick", "ShopWeaponBrickName", 45000, 0.6f, "0.3s", 2, PowerType::Damage},
        {"StickmanBottle", "ShopWeaponBottleName", 8000, 0.3f, "0.2s", 2, PowerType::Damage},
        {"StickmanShovel", "ShopWeaponShovelName", 40000, 0.6f, "0.4s", 2, PowerType::Damage},
    };
    static constexpr int kWeaponCount = static_cast<int>(std::size(kListings));

    /// The place of the first of `rows` whose weapon, `weaponOf(row)`, is no index of the catalogue, or -1.
    /// The tables that name weapons by index check themselves with it at build.
    template <class Rows, class Projection = std::identity>
    static constexpr int firstStrayWeapon(const Rows& rows, Projection weaponOf = {}) {
        int place = 0;
        for (const auto& row : rows) {
            const int index = std::invoke(weaponOf, row);
            if (index < 0 || index >= kWeaponCount) return place;
            ++place;
        }
        return -1;
    }
    /// The place of the first of `rows` whose weapon an earlier row names too, or -1. A table in which each
    /// weapon comes round once checks itself with it at build.
    template <class Rows, class Projection = std::identity>
    static constexpr int firstRepeatedWeapon(const Rows& rows, Projection weaponOf = {}) {
        int place = 0;
        for (auto row = std::begin(rows); row != std::end(rows); ++row, ++place) {
            for (auto earlier = std::begin(rows); earlier != row; ++earlier) {
                if (std::invoke(weaponOf, *earlier) == std::invoke(weaponOf, *row)) return place;
            }
        }
        return -1;
    }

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

    /// The listings with their texts, in the same order: made on first use in a run, in that run's language.
    static const std::vector<WeaponProperty>& weapons();
    /// Null when the store names no weapon of the table.
    static const WeaponProperty* getCurrentActiveWeapon();
    /// The equipped weapon's index, or -1.
    static int GetNextUseWeapon();
};
