#include "battle/items/ItemPanelController.h"

#include "core/prefs/GamePref.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Contact.h"

void ItemPanelController::takeHealthItem(Node& item, float duration) {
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
    UniGOFunc::removeAllComponent<RigidBody>(item);
    UniGOFunc::removeAllComponent<BoxCollider>(item);
    tween::moveTo(item, owner.worldPosition(), {.duration = duration});
    item.destroy(duration);
}
