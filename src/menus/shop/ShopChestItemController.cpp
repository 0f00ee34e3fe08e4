/*
 * Sells one chest for diamonds and passes it straight to the opening popup.
 */
#include "menus/shop/ShopChestItemController.h"

#include "core/scene/GameLanguage.h"
#include "core/ui/wallet/Wallet.h"
#include "menus/shop/OpenChestPopupController.h"
#include "menus/shop/ShopCoinController.h"

void ShopChestItemController::ButtonClick() {
    if (!wallet::tryPay(Currency::Diamonds, chest().price)) return;
    // Comes before the popup, whose button pays only while the number held is above 0. A chest
    // left unopened stays counted.
    chest().addNumber(1);
    OpenChestPopupController::OpenChest(&chest());
    ShopCoinController::ItemBuySound();
}

void ShopChestItemController::whenEnabled() {
    Image->sprite = chest().getImage();
    Price->text = std::to_string(chest().price);
    RewardCoin->text = fmt::format("+{} {}", chest().RewardCoin, GameLanguage::getText("ShopCoinItemName"));
    RewardChampion->text =
        fmt::format("+{}% {}", chest().RewardChampion, GameLanguage::getText("ShopChestRandomCharacter"));
}
