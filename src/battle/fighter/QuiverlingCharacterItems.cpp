// The four item effects, and the pickups that give them.

#include "battle/Stage.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/items/HealthItemController.h"
#include "battle/items/ItemPanelController.h"
#include "core/services/MenuServices.h"
#include "engine/base/Letters.h"
#include "engine/base/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace {

constexpr float kPickupHealth = 100;
constexpr float kPickupShieldSeconds = 5;
constexpr float kFlightToPanelSeconds = 0.7f;
constexpr float kHealthUpSeconds = 5;

/// A pickup is known by a word in its node's name.
struct PickupKind {
    const char* word;
    bool (*use)(QuiverlingCharacter& fighter);
    void (ItemPanelController::*store)(Node& item, float duration);
};

// Rows are tried in this order and the first word found in the name wins, so a name with both
// "shield" and "health" is a shield. A video pickup draws its random effect from the same rows.
constexpr PickupKind kPickupKinds[] = {
    {"shield",
     [](QuiverlingCharacter& fighter) { return fighter.addShield(true, true, kPickupShieldSeconds); },
     &ItemPanelController::takeShieldItem},
    {"health", [](QuiverlingCharacter& fighter) { return fighter.addHealth(kPickupHealth); },
     &ItemPanelController::takeHealthItem},
    {"freeze", [](QuiverlingCharacter& fighter) { return fighter.freezeEnemy(true); },
     &ItemPanelController::takeFreezeItem},
    {"superarrow", [](QuiverlingCharacter& fighter) { return fighter.superArrow(); },
     &ItemPanelController::takeSuperArrowItem},
};

// The pickup is used up in every case, even if the effect is refused or there are no menus to
// offer a video.
void takeVideo(QuiverlingCharacter& fighter, Node& pickup) {
    if (fighter.forceUseVideoReward) {
        rng().pick(kPickupKinds).use(fighter);
    } else if (auto* menus = MenuServices::provided()) {
        menus->potentialVideoReward();
    }
    pickup.destroy();
}

// With forceUseItem the pickup is spent even when its effect is refused, such as health for a
// fighter who is full. Otherwise the node is handed to the panel and not destroyed here. Without a
// panel the result is false, so the pickup's collider stays on and it can be touched again.
bool take(QuiverlingCharacter& fighter, Node& pickup, const PickupKind& kind) {
    if (fighter.forceUseItem) {
        kind.use(fighter);
        pickup.destroy();
        return true;
    }
    auto* panel = world().find<ItemPanelController>();
    if (panel) (panel->*kind.store)(pickup, kFlightToPanelSeconds);
    return panel != nullptr;
}

}  // namespace

// The health changes before the report, which sends the fraction left: 40 of 100 plus a pickup's
// 100 is clamped to 100 and reported as 1.
bool QuiverlingCharacter::addHealth(float numberOfHealth) {
    if (!isAlive() || health().currentHealth >= health().maximumHealth) return false;
    healthChanges.push_back(HealthChangeType::buffHealth);
    health().addHealth(numberOfHealth);

    const Node& rig = archer()->node();
    // Placed under the stage, the effect plays out its time even if the fighter's node goes first.
    Node& effect = instantiate(kHealthUpTemplate, stageOf(node()));
    effect.setWorldPosition(rig.toWorld(rig.rect().pointAt(anchor::kTop)));
    effect.destroy(kHealthUpSeconds);
    report(OnlineItemType::health);
    return true;
}

bool QuiverlingCharacter::addShield(bool force, bool showOnlineItem, float duration) {
    if (!isAlive() || (shield() && !force)) return false;
    // The old shields go before the new one is made, or this would destroy the new one too. Doomed
    // shields, which shield() passes over, are removed as well.
    destroyComponent<ShieldController>();
    Node& bubble = instantiate(ShieldController::kTemplate, &node());
    // The layer is also what enemies() tells the sides apart by, so the shield counts with its
    // fighter's side.
    bubble.layer = node().layer;
    bubble.setRotation(0);
    bubble.setAnchoredPosition({});
    bubble.get<ShieldController>().duration = duration;
    if (showOnlineItem) report(OnlineItemType::shield);
    return true;
}

bool QuiverlingCharacter::freezeEnemy(bool force) {
    if (!isAlive()) return false;
    bool frozeAny = false;
    // The compound assignment calls addFreeze on each enemy; a short-circuiting test would stop at
    // the first one frozen. However many are caught, a single report goes out, from the fighter
    // who used the item.
    for (QuiverlingCharacter* enemy : enemies()) frozeAny |= enemy->addFreeze(force);
    if (frozeAny) report(OnlineItemType::freeze);
    return frozeAny;
}

// A renewal drops the old ice by its node, without a thaw in between, and the new ice starts its
// full time. The freeze itself begins in the new element's first frame, not here.
bool QuiverlingCharacter::addFreeze(bool force) {
    if (!isAlive() || (freeze() && !force)) return false;
    destroyComponent<FreezeElement>();
    instantiate(FreezeElement::kTemplate, &node());
    return true;
}

bool QuiverlingCharacter::superArrow() {
    // Super arrows do not pile up: one that is still waiting makes the next pickup fail.
    if (!isAlive() || archer()->superArrow > 0) return false;
    audioSource->playOneShot("Super Arrow");
    archer()->addSuperArrow(1);
    report(OnlineItemType::superArrow);
    return true;
}

bool QuiverlingCharacter::isOnlineCoundown() {
    return world().sceneName() == scenes::kCountdown;
}

bool QuiverlingCharacter::isOnlineSurvival() {
    return world().sceneName() == scenes::kSurvival;
}

// Reports go out in the two online scenes only, and then only if a match link is provided.
void QuiverlingCharacter::report(OnlineItemType item) const {
    if (!isOnlineCoundown() && !isOnlineSurvival()) return;
    if (auto* match = OnlineMatchLink::provided()) match->playerItem(item, health().fraction());
}

// A health item is recognised by its component before any name is looked at. It is taken even when
// setOwner refuses, only without the healing. A false result leaves the collider on, as the thing
// touched was no pickup or could not be stored.
bool QuiverlingCharacter::_OnArrowTriggerEnter(Node*, Collider& coll) {
    // Several arrows may enter one pickup in the same step. The first takes it and switches its collider off.
    if (!coll.isEnabled()) return false;
    if (auto* medicine = coll.find<HealthItemController>()) {
        if (medicine->setOwner(node())) addHealth(health().maximumHealth);
    } else if (!takeNamedPickup(coll.node())) {
        return false;
    }
    coll.setEnabled(false);
    return true;
}

bool QuiverlingCharacter::takeNamedPickup(Node& pickup) {
    // Video is tested first, so a name that also holds one of the other words still counts as a
    // video.
    if (containsIgnoringCase(pickup.name, "video")) {
        takeVideo(*this, pickup);
        return true;
    }
    for (const PickupKind& kind : kPickupKinds) {
        if (containsIgnoringCase(pickup.name, kind.word)) return take(*this, pickup, kind);
    }
    return false;
}
