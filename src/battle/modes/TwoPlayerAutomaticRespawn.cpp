/*
 * Clones a side's inactive template for each new fighter and ties the next spawn to that fighter's
 * death. The first frame collects the templates and the owned weapons, then schedules one
 * unshielded spawn per side. Each side keeps its own turn counter over the shared weapon list, and
 * both start at the equipped weapon.
 */
#include "battle/modes/TwoPlayerAutomaticRespawn.h"

#include "battle/arena/Walking.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/catalogue/WeaponPref.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/Random.h"

namespace {

/// Indices of the weapon catalogue. The bottle, the shovel and whatever weapons come after them are not used
/// here.
constexpr int kWeaponOrder[] = {0, 4, 2, 1, 5, 3, 6, 7};
static_assert(WeaponPref::firstStrayWeapon(kWeaponOrder) == -1,
              "kWeaponOrder names a weapon past the end of the catalogue, at the place (from 0) that the "
              "comparison below reduces to");
static_assert(WeaponPref::firstRepeatedWeapon(kWeaponOrder) == -1,
              "kWeaponOrder names a weapon twice, which would come round twice as often as the others: the "
              "second time at the place (from 0) that the comparison below reduces to");

// Seconds after a death.
constexpr float kRespawnDelay = 2;
// Longer than the respawn delay, so the dead copy and the new fighter share the side for a second.
constexpr float kDeadCopyLifetime = 3;

/// For this long a new fighter's perch meets nothing, so that it does not appear inside a falling ragdoll.
constexpr float kArrivalSeconds = 0.5f;

constexpr int kSlowestWalk = 100;
constexpr int kFastestWalk = 139;

}  // namespace

void TwoPlayerAutomaticRespawn::firstFrame() {
    // Has to precede the first spawn: clones become children of this same node and would be taken
    // for templates.
    for (Node* side : node().children()) childs_.emplace_back(side);
    stickmanTypes_.assign(childs_.size(), listWeapons());
    for (std::size_t side = 0; side < childs_.size(); ++side) respawnDelay(side, 0, false);
}

std::size_t TwoPlayerAutomaticRespawn::listWeapons() {
    std::size_t equipped = 0;
    for (const int index : kWeaponOrder) {
        const auto& weapon = WeaponPref::weapons()[index];
        if (!weapon.isTakeOwn()) continue;
        // The size before the push is the weapon's place. With 0, 2 and 3 owned and 2 equipped,
        // only 0 is listed by then, so the result is 1.
        if (weapon.isActive()) equipped = stickmanResourcesName_.size();
        stickmanResourcesName_.push_back(weapon.resourceName);
    }
    return equipped;
}

void TwoPlayerAutomaticRespawn::respawnDelay(std::size_t childID, float delay, bool addShield) {
    callAfter(delay, [this, childID, addShield] { spawn(childID, addShield); });
}

void TwoPlayerAutomaticRespawn::spawn(std::size_t childID, bool addShield) {
    Node& clone = instantiate(*childs_[childID], node());
    auto& holder = *clone.findBelow<StickmanUpdater>(Search::IncludeInactive);
    // The counter keeps growing and the remainder wraps it: with three weapons and a start of 1,
    // the places are 1, 2, 0, 1. The list must not be empty, which the first weapon, owned by
    // everybody, ensures.
    holder.stickmanName = stickmanResourcesName_[stickmanTypes_[childID]++ % stickmanResourcesName_.size()];
    holder.node().setWorldPosition(getRandomPosition(clone.child(kAreaName), holder.node()));

    clone.findBelow<DragConsoleController>(Search::IncludeInactive)
        ->onDie.add(*this, [this, childID, copy = Ref(&clone)] {
            respawnDelay(childID, kRespawnDelay, true);
            copy->destroy(kDeadCopyLifetime);
        });

    // The fighter is made by the activation, and so is not among these.
    const std::vector<Node*> parts = UniGOFunc::getAllChildren(clone);
    // The weapon's name and the position are set by now, because activation makes the fighter. The
    // shield has to wait until after it, as there is no fighter before.
    clone.setActive(true);
    for (Node* part : parts) setLayer(*part, layers::kStuckArrow, kArrivalSeconds);
    if (addShield) holder.stickman->addShield(true, false, respawnShieldTime);
}

void TwoPlayerAutomaticRespawn::setLayer(Node& object, int layer, float time) {
    // The exchange changes the layer at once and keeps the old one for the callback. Calls for one
    // node must not overlap, or the second would keep the temporary layer as the node's own.
    callAfter(time, [part = Ref(&object), own = std::exchange(object.layer, layer)] {
        if (part) part->layer = own;
    });
}

Vec2 TwoPlayerAutomaticRespawn::getRandomPosition(const Node& area, const Node& archer) {
    const Vec2 size = archer.worldRect().size();
    const Rect room = area.worldRect();
    // The position is the middle of the feet, so half the width is kept free on both sides but the
    // full height only at the top. In a room of 10 by 6 from the origin, an archer of 2 by 4 gets
    // x from 1 to 9 and y from 0 to 2.
    const float x = rng().real(room.min.x + size.x / 2, room.max.x - size.x / 2);
    return {x, rng().real(room.min.y, room.max.y - size.y)};
}

void TwoPlayerAutomaticRespawn::setStickmanMove() {
    for (StickmanUpdater* holder : node().findAllBelow<StickmanUpdater>(Search::IncludeInactive)) {
        const bool isTemplate = !holder->node().isActiveInTree();
        // Templates are included so that later clones walk as well. Dead copies that still await
        // removal are left out.
        if (isTemplate || (holder->stickman && holder->stickman->isAlive())) stickmanMove(*holder);
    }
}

void TwoPlayerAutomaticRespawn::stickmanMove(StickmanUpdater& player) {
    if (!player.stickman) return walking::start(player);
    walking::start(player, static_cast<float>(rng().integer(kSlowestWalk, kFastestWalk + 1)));
}
