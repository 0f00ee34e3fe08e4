/*
 * Shows the tried weapon's preview and price, then sells it for coins. A purchase equips the
 * weapon and refreshes the coin displays before the playing scene starts, while an owned weapon is
 * not charged again.
 */
#include "battle/modes/TrialGameCompleteController.h"

#include "battle/modes/TrialSceneController.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SoundController.h"
#include "core/ui/wallet/CoinController.h"
#include "core/ui/wallet/Wallet.h"
#include "engine/draw/Text.h"

void TrialGameCompleteController::show() {
    const auto& weapon = TrialSceneController::weapon();
    // Previews are indexed like the catalogue, and `at` throws if the list is too short.
    weaponsAnimation.at(weapon.index)->setActive(true);
    price->text = std::to_string(weapon.price);
    node().setActive(true);
}

void TrialGameCompleteController::buy() {
    if (const auto& weapon = TrialSceneController::weapon(); !weapon.isTakeOwn()) {
        // Leaves before anything is equipped.
        if (!weapon.buy(false)) return CoinController::NotEnoughCoinAll();
        weapon.setActive();
        CoinController::UpdateUIAll(0, wallet::kCountDuration);
        SoundController::play("mua vat pham");
    }
    SceneManager::playingScene();
}

void TrialGameCompleteController::close() {
    TrialSceneController::backButton();
}
