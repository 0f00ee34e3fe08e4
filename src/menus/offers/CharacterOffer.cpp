/*
 * Draws a random locked character for the offers and fills in the picture and facts that their
 * popups share.
 */
#include "menus/offers/CharacterOffer.h"

#include "core/catalogue/CharacterUnlock.h"
#include "engine/base/Random.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"

int CharacterOffer::lockedCount() {
    return static_cast<int>(unlock::lockedCharacters().size());
}

const ShopArmorList::Armor* CharacterOffer::randomLockedCharacter() {
    constexpr int kKeys = 1000;
    const ShopArmorList::Armor* chosen = nullptr;
    int highestKey = 0;
    for (const auto* candidate : unlock::lockedCharacters()) {
        // The highest key wins and a tie goes to the later candidate: keys of 300, 800 and 800
        // choose the third. Since highestKey starts at 0, a lone key of 0 is still chosen.
        const int key = rng().integer(0, kKeys);
        if (key < highestKey) continue;
        highestKey = key;
        chosen = candidate;
    }
    return chosen;
}

void CharacterOffer::firstFrame() {
    ShopCharacterAnimationImageController::place(*Armor, *AnimationImage);
    CharacterFacts{HealthText, SkillText}.show(*Armor);
}
