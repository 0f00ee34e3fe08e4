/*
 * Raises the shop on a chosen tab and puts it away through its `Popup`. A change of equipment made
 * meanwhile is only noted in `changedWeapon`, and the scene behind is reset once the popup has
 * fully hidden.
 */
#include "menus/shop/ShopCoinController.h"

#include "core/scene/Popup.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SoundController.h"
#include "core/ui/wallet/CoinController.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kCloseGuardSeconds = 0.5f;

}  // namespace

void ShopCoinController::show(int id) {
    CoinController::UpdateUIAll();
    node().moveToLast();
    node().setActive(false);  // The cards refresh as they become active.
    switchTab(id);
    get<Popup>().show();
    lastShowTime_ = gameTime().realNow();
}

void ShopCoinController::switchTab(int id) {
    // An id that matches no panel switches every panel off and leaves every tab clickable. `Tabs`
    // needs at least as many entries as `Panels`.
    for (int i = 0; i < std::ssize(Panels); ++i) {
        Panels[i]->setActive(i == id);
        Tabs[i]->interactable = i != id;
    }
}

void ShopCoinController::close() {
    // Shown at 10.0, a close at 10.3 is dropped and one at 10.5 goes through.
    if (gameTime().realNow() - lastShowTime_ >= kCloseGuardSeconds) get<Popup>().hide();
}

void ShopCoinController::ItemBuySound() {
    SoundController::play("mua vat pham");
}

void ShopCoinController::whenCreated() {
    get<Popup>().onFullyHidden.add(*this, &ShopCoinController::reloadIfChanged);
}

void ShopCoinController::reloadIfChanged() {
    // The flag is cleared as it is read, so one change causes one reset.
    if (std::exchange(changedWeapon, false)) SceneManager::resetCurrentScene();
}
