#pragma once

#include <string>
#include <vector>

#include "core/catalogue/GlobalCoinFunction.h"
#include "core/catalogue/ShopChestPref.h"
#include "engine/draw/Sprite.h"

/// The three chests that diamonds buy and achievements give.
class ShopChestList {
public:
    struct Chest {
        int index = 0;
        /// The text id of its name, and the name as built, which is the same.
        std::string NameID;
        std::string Name;
        std::string ResourceImage;
        int RewardCoin = 0;
        /// The chance, in per cent, that it also holds a character.
        float RewardChampion = 0;
        /// In diamonds.
        int price = 0;

        /// How many of these the player holds unopened.
        int getNumber() const { return ShopChestPref::getChest(index); }
        void addNumber(int add) const { ShopChestPref::addChest(index, add); }
        /// Shows the popup in which the player opens one; nothing is taken or paid before that.
        void Open() const;

        Sprite getImage() const { return ResourceImage; }
        Sprite getImageOpen() const { return ResourceImage + " Open"; }
    };

    using Prices = std::vector<GlobalCoinFunction::ChestItem>;

    static constexpr char ChestPriceKey[] = "ChestPrice";

    /// Built on first use and kept for the run, so a pointer to a chest stays good.
    static const std::vector<Chest>& chests() { return table(); }
    /// The first kind of which the player holds one, or null.
    static const Chest* getAvailableChest();

    /// The records last received; none when the stored text is unreadable.
    static Prices getPriceInformation();
    /// Stores the records and applies them.
    static void setPriceInformation(const Prices& informations);
    /// Applies as many records as there are, in chest order.
    static void updatePriceInformation(const Prices& informations);

private:
    static std::vector<Chest>& table();
};
