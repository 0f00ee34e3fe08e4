/*
 * Fills a card from the catalogue entry at its sibling index, the name and lock on creation and
 * the avatar on the first frame, so reordering the siblings changes which character a card stands
 * for.
 */
#include "menus/selection/ScrollCharacterItemController.h"

#include "core/catalogue/ShopArmorList.h"
#include "engine/animation/StateAnimator.h"
#include "engine/draw/Text.h"
#include "engine/scene/Resources.h"
#include "menus/selection/OnlineCharacterSkeletonAvatarController.h"

void ScrollCharacterItemController::UpdateUI() {
    const ShopArmorList::Armor& armor = ShopArmorList::armors().at(ArmorID());
    LockTransform->setActive(!armor.isHasBought());
    CharacterName->text = armor.name;
}

void ScrollCharacterItemController::Active(bool centred) {
    anim->set("selected", centred);
}

// Both marks start hidden; the strip switches them on in a two-player game only.
void ScrollCharacterItemController::whenCreated() {
    ActivePlayer1(false);
    ActivePlayer2(false);
    UpdateUI();
}

void ScrollCharacterItemController::firstFrame() {
    instantiate(OnlineCharacterSkeletonAvatarController::templateName(ArmorID()), icon);
}
