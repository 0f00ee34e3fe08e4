/*
 * Turns a press of an item button into an effect on the player's fighter, and flies collected
 * pickups to their buttons. Each press describes its item in an `Item`, which is then used from
 * the stock or bought; both ways charge only after the effect has been accepted. Pickups take
 * another path: their count rises at once, and the labels follow when the flight ends. The badges
 * show the stock and are refreshed separately from those labels.
 */
#include "battle/items/ItemPanelController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/items/ItemNumberCountController.h"
#include "battle/modes/BattleSceneController.h"
#include "core/achievements/ArchievementList.h"
#include "core/catalogue/ItemPref.h"
#include "core/prefs/GamePref.h"
#include "core/prefs/Numbers.h"
#include "core/scene/SoundController.h"
#include "core/ui/touch/ButtonLurchController.h"
#include "core/ui/wallet/CoinController.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/Tween.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"

namespace {

constexpr float kHealing = 100;
constexpr float kShieldSeconds = 5;
/// Of the icon of an item that was never picked up.
constexpr float kFadedAlpha = 0.3f;

}  // namespace

// What sets one item apart from the others. The members are plain function pointers, so an effect
// must be a lambda without captures. `button` is both the name of the child node and what
// `onTouched` reports.
struct ItemPanelController::Item {
    const char* button;
    int (*stock)();
    void (*addToStock)(int);
    bool (*effect)(QuiverlingCharacter& player);

    /// True when it took effect.
    bool apply() const {
        QuiverlingCharacter* player = getPlayer();
        // Having no player counts as a refusal, so the callers charge nothing in that case either.
        if (player && effect(*player)) return true;
        SoundController::play("denied");
        return false;
    }
};

void ItemPanelController::touchedHealth() {
    touched({"health", ItemPref::getHealthItem, ItemPref::addHealthItem,
             [](QuiverlingCharacter& player) { return player.addHealth(kHealing); }});
}

void ItemPanelController::touchedSA() {
    touched({"superarrow", ItemPref::getSuperDamageItem, ItemPref::addSuperDamageItem,
             [](QuiverlingCharacter& player) { return player.superArrow(); }});
}

void ItemPanelController::touchedShield() {
    touched({"shield", ItemPref::getShieldItem, ItemPref::addShieldItem,
             [](QuiverlingCharacter& player) { return player.addShield(false, true, kShieldSeconds); }});
}

void ItemPanelController::touchedFreeze() {
    touched({"freeze", ItemPref::getFreezeItem, ItemPref::addFreezeItem,
             [](QuiverlingCharacter& player) { return player.freezeEnemy(false); }});
}

void ItemPanelController::update() {
    if (input().wentDown(Key::Digit1)) touchedHealth();
    if (input().wentDown(Key::Digit2)) touchedSA();
    if (input().wentDown(Key::Digit3)) touchedShield();
    if (input().wentDown(Key::Digit4)) touchedFreeze();
}

void ItemPanelController::touched(const Item& item) {
    const Ref label = node().child(item.button).findBelow<Text>(Search::IncludeInactive);
    const std::optional price = parseDecimal<int>(label->text);
    // The label is read even when the stock will be used, so a button whose text is no whole
    // number does nothing at all and does not raise `onTouched`.
    if (!price) return;
    item.stock() > 0 ? useFromStock(item) : buy(item, *price);
    onTouched(item.button);
}

void ItemPanelController::useFromStock(const Item& item) {
    // The item is taken from the stock only after it took effect, so a refused one is kept and
    // does not count for the achievement.
    if (!item.apply()) return;
    item.addToStock(-1);
    ArchievementList::instance().addUseItemArchievement(1);
    // Using the last one has to turn the badge back into the price.
    UpdateItemNumber();
}

void ItemPanelController::buy(const Item& item, int price) {
    // Checked before the effect, which could not be taken back if the payment then failed. With 80
    // coins a price of 100 stops here; exactly 100 coins are enough.
    if (GamePref::getCoin() < price) return CoinController::NotEnoughCoinAll();
    // The order of the two conditions matters: a refused effect ends the test before any coins are
    // taken.
    if (item.apply() && wallet::tryPay(Currency::Coins, price)) SoundController::play("mua vat pham");
}

QuiverlingCharacter* ItemPanelController::getPlayer() {
    const BattleSceneController* battle = BattleSceneController::current();
    return battle ? battle->player.get() : nullptr;
}

void ItemPanelController::takeHealthItem(Node& item, float duration) {
    // Counted before the flight, so the pickup is not lost if the scene ends while it is in the
    // air. The other three do the same.
    GamePref::addHealth(1);
    takeItem(item, node().child("health"), duration);
}

void ItemPanelController::takeShieldItem(Node& item, float duration) {
    GamePref::addShield(1);
    takeItem(item, node().child("shield"), duration);
}

void ItemPanelController::takeFreezeItem(Node& item, float duration) {
    GamePref::addFreeze(1);
    takeItem(item, node().child("freeze"), duration);
}

void ItemPanelController::takeSuperArrowItem(Node& item, float duration) {
    GamePref::addSA(1);
    takeItem(item, node().child("superarrow"), duration);
}

void ItemPanelController::takeItem(Node& item, const Node& owner, float duration) {
    // Without its body and box the item is no longer moved by the physics against the tween, and
    // that box cannot be touched again on the way.
    UniGOFunc::removeAllComponent<RigidBody>(item);
    UniGOFunc::removeAllComponent<BoxCollider>(item);
    // The target is read once, so the item does not follow a button that moves during the flight.
    tween::moveTo(item, owner.worldPosition(), {.duration = duration});
    item.destroy(duration);
    callAfter(duration, [this] { updateUI(); });
}

void ItemPanelController::updateUI() {
    updateUI("shield", GamePref::getShield());
    updateUI("health", GamePref::getHealth());
    updateUI("freeze", GamePref::getFreeze());
    updateUI("superarrow", GamePref::getSA());
}

void ItemPanelController::updateUI(const char* button, int value) {
    const Node* item = node().findChild(button);
    // A panel may lack some of the buttons; those are skipped.
    if (!item) return;
    item->child("number/text").get<Text>().text = std::to_string(value);
    // At zero the button stops its lurching and the icon fades to an alpha of 0.3; from 1 upwards
    // both are back.
    item->get<ButtonLurchController>().setEnabled(value > 0);
    item->child("icon").get<Image>().color.a = value > 0 ? 1 : kFadedAlpha;
}

void ItemPanelController::UpdateItemNumber() {
    // A hidden panel has inactive children, so they are included here to keep their numbers right
    // for when it is shown.
    for (auto* badge : node().findAllBelow<ItemNumberCountController>(Search::IncludeInactive))
        badge->UpdateNumberCount();
}

void ItemPanelController::showPanel(bool show) {
    // While "show" is set neither call has an effect, so a late _hidePanel cannot blank a panel
    // that has been opened again. Callers must therefore activate the children before setting the
    // flag, and hide them after clearing it.
    if (get<StateAnimator>().get("show")) return;
    for (Node* child : node().children()) child->setActive(show);
}
