/*
 * Fills a weapon's card once from its catalogue entry, then switches its parts by ownership and
 * equipment. A purchase goes on to equip the weapon, and equipping redraws the cards found in the
 * world, since the one equipped before must lose its mark. The card keeps no copy of this state,
 * but asks `property()` at each redraw.
 */
#include "menus/shop/WeaponItemController.h"

#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "core/ui/wallet/CoinController.h"
#include "engine/animation/Tween.h"
#include "engine/draw/Image.h"
#include "engine/scene/World.h"
#include "menus/shop/ShopCoinController.h"

namespace {

void write(const Node& holder, std::string words) {
    // Inactive nodes are searched too, since the text may lie in a view that is switched off, such
    // as the price of an owned weapon.
    Ref(holder.findBelow<Text>(Search::IncludeInactive))->text = std::move(words);
}

}  // namespace

void WeaponItemController::buyButtonClicked() {
    if (property().isTakeOwn()) return;
    // A failed purchase ends here, before anything is equipped or redrawn.
    if (!property().buy(false)) return CoinController::NotEnoughCoinAll();
    CoinController::UpdateUIAll();
    activeButtonClicked();
    ShopCoinController::ItemBuySound();
}

void WeaponItemController::activeButtonClicked() {
    property().setActive();
    updateUIAll();
    noteEquipmentChanged();
}

void WeaponItemController::trialButtonClicked() {
    GlobalFunction::itemVideoRewardAds(*this, [this] { SceneManager::trialScene(WeaponID, 0); });
}

void WeaponItemController::updateUI() {
    const bool owned = property().isTakeOwn();
    const bool equipped = property().isActive();
    lockedView().setActive(!owned);
    enabledView().setActive(owned);
    // These three are set for a locked weapon as well, where the inactive parent hides them. An
    // owned one shows either the mark and "Using Button" or "ActiveButton".
    enabledView().child("ActiveMark").setActive(equipped);
    enabledView().child("Using Button").setActive(equipped);
    enabledView().child("ActiveButton").setActive(!equipped);
}

void WeaponItemController::updateUIAll() {
    for (WeaponItemController* card : world().findAll<WeaponItemController>()) card->updateUI();
}

void WeaponItemController::whenCreated() {
    write(node().child("Name"), property().name);
    write(lockedView().child("Buy/Cost"), std::to_string(property().price));

    const Node& info = node().child("Info");
    // `fillAmount` is the fraction of the image that is drawn: a damage of 0.6 fills 60 percent of
    // the bar. The other two values are ready-made text.
    info.child("Damage/Value/Image").get<Image>().fillAmount = property().damage;
    write(info.child("Delay/Value"), property().delayDescribe);
    write(info.child("Power/Value"), property().superDamageDescribe);
}

void WeaponItemController::whenEnabled() {
    if (property().isActive()) start(setAtView());
    // Redrawn each time, because the equipment may have changed while the card was inactive.
    updateUI();
}

void WeaponItemController::whenDisabled() {
    // Without this the tweens would run on after the card is put away.
    if (coinShaking) tween::stopAll(*coinShaking);
}
