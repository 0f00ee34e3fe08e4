/*
 * Builds a holder's fighter in a fixed order: find or make it, adopt it, listen to it, dress it,
 * then announce it. The methods share `stickman`, which stays empty until `adopt` sets it. Side
 * and facing may be chosen before that: the setters then just store the choice, and `adopt`
 * applies it. Afterwards the fighter's events pass through the holder's own, so listeners need not
 * know the fighter.
 */
#include "battle/rig/StickmanUpdater.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/ObjectBreakout.h"
#include "battle/rig/ObjectSwitchImage.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/rig/StickmanWeaponUpdateFunction.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "engine/scene/Resources.h"

namespace {

/// -1 for a name that is not in the catalogue.
int weaponIndexOf(const std::string& resourceName) {
    const auto& weapons = WeaponPref::weapons();
    const auto found = std::ranges::find(weapons, resourceName, &WeaponPref::WeaponProperty::resourceName);
    return found == weapons.end() ? -1 : found->index;
}

/// Null when the holder's fighter goes undressed.
const ShopArmorList::Armor* characterFor(const StickmanUpdater& holder) {
    const auto& armors = ShopArmorList::armors();
    const int last = static_cast<int>(armors.size()) - 1;
    // The first rule that fits decides: two-player choice, no armour, lent character, equipped
    // character. If both player flags are set, the left one wins.
    if (holder.TrialArmorLeft || holder.TrialArmorRight)
        return &armors[StickmanUpdater::chosenCharacter(holder.TrialArmorLeft)];
    if (!holder.useArmor) return nullptr;
    const int lent = ShopArmorList::getWeaponTrial();
    // A lent index beyond the end falls back to the last character: with six of them, 9 becomes 5.
    if (holder.useTrialArmor && lent >= 0) return &armors[std::min(lent, last)];
    return &ShopArmorList::getCurrentArmor();
}

}  // namespace

int StickmanUpdater::chosenCharacter(bool leftPlayer) {
    const auto& choice = leftPlayer ? ShopArmorList::TwoPlayerArmorLeft : ShopArmorList::TwoPlayerArmorRight;
    const int stored = choice.getValue();
    // A stored index outside the catalogue gives the first character: with five of them, 7 and -1
    // both become 0.
    return stored >= 0 && stored < std::ssize(ShopArmorList::armors()) ? stored : 0;
}

void StickmanUpdater::whenCreated() {
    // The weapon's template must load even when a fighter is already placed below the holder.
    // Without it nothing is adopted, and `onInitialized` is raised with `stickman` still as it
    // was.
    if (const auto* weapon = resources().loadTemplate<QuiverlingCharacter>(stickmanName)) {
        QuiverlingCharacter& fighter = findOrMakeFighter(*weapon);
        adopt(fighter);
        listenTo(fighter);
        dress(fighter);
    }
    onInitialized(*this);
}

QuiverlingCharacter& StickmanUpdater::findOrMakeFighter(const QuiverlingCharacter& weapon) {
    // A fighter placed by hand is used as it is and keeps its own `weaponID`.
    if (auto* placed = node().findBelow<QuiverlingCharacter>(Search::IncludeInactive)) return *placed;
    QuiverlingCharacter& fighter = instantiate(weapon, &node());
    fighter.weaponID = weaponIndexOf(stickmanName);
    return fighter;
}

void StickmanUpdater::adopt(QuiverlingCharacter& fighter) {
    // Set first, because `setWatchRight` and `updateType` below reach the fighter through it.
    stickman = fighter;
    fighter.dieforCoin = dieforCoin;
    fighter.forceUseVideoReward = forceUseVideoReward;
    fighter.lowHealthAlert = lowHealthAlert;
    fighter.archer()->StickmanPrefab = stickmanName;
    setWatchRight(watchRight);
    updateType(normalType);
    fighter.node().setPosition({});
    // Activation comes last, so that a fighter from an inactive template wakes with its side,
    // facing and position settled.
    fighter.node().setActive(true);
}

void StickmanUpdater::listenTo(QuiverlingCharacter& fighter) {
    fighter.onDie.add(*this, &StickmanUpdater::relayDeath);
    fighter.archer()->onArrowHit.add(*this,
                                     [this](float damage, ArrowController& arrow, const Contact& contact) {
                                         onArrowHit(damage, arrow, contact);
                                     });
    fighter.health().onHealthChange.add(*this, [this](float current, float maximum) {
        const auto& reasons = stickman->healthChanges;
        // The latest entry names the reason for this change; with no entry it counts as damage.
        onHealthChange(current, maximum,
                       reasons.empty() ? QuiverlingCharacter::HealthChangeType::damage : reasons.back());
    });
}

void StickmanUpdater::dress(QuiverlingCharacter& fighter) const {
    const ShopArmorList::Armor* character = characterFor(*this);
    // No character and a character without a prefab both lead to the other branch. There the
    // fighter's own maximum is scaled, so 100 at a scale of 1.5 becomes 150; a dressed fighter
    // gets the costume's maximum scaled instead.
    if (const Node* costume = character ? character->prefab() : nullptr) {
        StickmanArmorUpdate::UpdateStickmanArmor(costume->get<QuiverlingCharacter>(), fighter, healthScale);
    } else {
        fighter.health().setMaximumHealth(fighter.health().maximumHealth * healthScale);
    }
}

void StickmanUpdater::setWatchRight(bool right) {
    watchRight = right;
    if (const auto* archer = stickman ? stickman->archer() : nullptr) {
        archer->node().setScale({right ? 1.f : -1.f, 1});
    }
}

void StickmanUpdater::updateType(bool firstSide) {
    normalType = firstSide;
    if (!stickman) return;
    const std::vector<int>& sideLayers = firstSide ? type1Layers : type2Layers;
    for (Node* part : stickman->node().subtree()) {
        const auto origin = std::ranges::find(originLayers, part->layer);
        // With `originLayers` {4, 6} and side layers {10, 11}, a part on 6 has index 1 and moves
        // to 11. The side's list must be at least as long as `originLayers`, since `at` throws
        // past its end.
        if (origin != originLayers.end()) part->layer = sideLayers.at(origin - originLayers.begin());
        if (auto* image = part->find<ObjectSwitchImage>()) firstSide ? image->type1() : image->type2();
    }
}

void StickmanUpdater::UpdateWeapon(const QuiverlingCharacter& Source) {
    // An absent or dead fighter keeps what it has.
    if (!stickman || !stickman->isAlive()) return;
    StickmanWeaponUpdateFunction::SetWeapon(*stickman, Source);
    stickman->archer()->UpdateWeapon();
}

void StickmanUpdater::relayDeath() {
    // Listeners hear of each death, even that of an immortal fighter, which then keeps its body
    // and its pieces.
    onDie();
    if (stickman->immortal) return;
    if (onDieDestroyTime >= 0) stickman->archer()->node().destroy(onDieDestroyTime);
    // Enabling the piece lets its first frame run, and that is what throws it. Just the first one
    // found flies.
    if (auto* piece = node().findBelow<ObjectBreakout>(Search::IncludeInactive)) piece->setEnabled(true);
}
