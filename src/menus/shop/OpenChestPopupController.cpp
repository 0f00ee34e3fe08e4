/*
 * Opens one chest per popup and chains popups until no chest is held. A press on OpenButton()
 * settles the whole reward at once; the animation, sound and counters then only present it. When
 * the popup has closed, ChestFullyClosed() removes it and asks for the next chest.
 */
#include "menus/shop/OpenChestPopupController.h"

#include "core/prefs/GamePref.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/scene/Popup.h"
#include "core/ui/wallet/CoinController.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/scene/World.h"
#include "menus/shop/ShopArmorItemController.h"
#include "menus/shop/ShopCoinController.h"

namespace {

// Real seconds after the press, in step with the opening animation.
constexpr float kSoundDelay = 0.7f;
constexpr float kCountDelay = 1.15f;

}  // namespace

void OpenChestPopupController::OpenChest(const ShopChestList::Chest* chest) {
    if (!chest) chest = ShopChestList::getAvailableChest();
    if (!chest) return;
    auto& opening = UniGOFunc::InstantiatePopup<OpenChestPopupController>(kTemplate);
    // Set only once the popup exists, so code that needs the chest waits for firstFrame().
    opening.chest = chest;
    opening.popup->show();
}

void OpenChestPopupController::OpenButton() {
    OpenButtonTransform->setActive(false);
    // The flag makes a second press do nothing, so one popup never pays twice.
    if (std::exchange(opened_, true)) return;
    if (chest->getNumber() <= 0) return CloseButton();

    chest->addNumber(-1);
    // Paid before the animation, so closing early costs the player nothing; the counters on screen
    // follow 1.15 seconds after the press.
    GamePref::addCoin(chest->RewardCoin);
    start(UniGOFunc::delayCoroutineRealtime([] { CoinController::UpdateUIAll(); }, kCountDelay));
    start(UniGOFunc::delayCoroutineRealtime([this] { RewardedSound(); }, kSoundDelay));

    const ShopArmorList::Armor* won = drawCharacter();
    if (won) award(*won);
    for (Text* coins : rewardedCoinTexts) coins->text = std::to_string(chest->RewardCoin);
    rewardedTransforms[won ? 1 : 0]->setActive(true);
    anim->trigger("Open");
}

void OpenChestPopupController::CloseButton() {
    popup->hide();
}

void OpenChestPopupController::OpenChestImage() {
    chestImage->sprite = chest->getImageOpen();
}

void OpenChestPopupController::ChestFullyClosed() {
    node().destroy();
    CoinController::UpdateUIAll();  // It may have been closed before the counters had their turn.
    OpenChest();
}

void OpenChestPopupController::RewardedSound() {
    AudioSource->play();
    setVolumeDown(true);
    start(UniGOFunc::delayCoroutineRealtime([this] { setVolumeDown(false); }, AudioSource->clip.length()));
}

void OpenChestPopupController::whenCreated() {
    for (Node* group : rewardedTransforms) group->setActive(false);
}

void OpenChestPopupController::firstFrame() {
    chestImage->sprite = chest->getImage();
    OpenButtonTransform->setActive(!opened_);
}

const ShopArmorList::Armor* OpenChestPopupController::drawCharacter() const {
    const auto candidates = unlock::lockedCharacters();
    // RewardChampion is a percentage: at 30, a draw of 12.5 wins a character and one of 30 does
    // not. With no locked character left, the chest pays coins alone.
    if (candidates.empty() || rng().real(0, 100) >= chest->RewardChampion) return nullptr;
    return rng().pick(candidates);
}

void OpenChestPopupController::award(const ShopArmorList::Armor& armor) const {
    // Ownership and the current character are stored first, because UpdateUIAll() draws the cards
    // from them.
    armor.pref().buy();
    ShopArmorList::setCurrentArmor(armor.index);
    ShopArmorItemController::UpdateUIAll();
    for (ShopCoinController* shop : world().findAll<ShopCoinController>()) shop->changedWeapon = true;
    for (Image* picture : rewardWarriorImages) picture->sprite = armor.getImage();
    for (Text* name : rewardWarriorNames) name->text = armor.name;
}

void OpenChestPopupController::setVolumeDown(bool down) {
    // Only a change is passed on, so destroying a popup that never lowered the background audio
    // leaves the volume alone.
    if (std::exchange(volumeDown_, down) != down) BackgroundAudioController::i().VolumeDown(down);
}
