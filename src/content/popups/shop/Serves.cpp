/*
 * Sets up a small scene in a card's window, in which a controller serves a single tennis ball from
 * one marker towards another. The ball starts hidden and has its own physics body.
 */
#include "content/popups/shop/Serves.h"

#include "battle/weapons/ArrowController.h"
#include "content/kit/Kit.h"
#include "engine/physics/RigidBody.h"
#include "menus/shop/TenisTrialAnimationController.h"

namespace shop {

void addServes(Node& window) {
    Node& node = window.addChild("Serves");
    auto& serves = node.add<TenisTrialAnimationController>();
    serves.ShotPeriod = 1.8f;
    serves.Force = 120;
    serves.ShotAngles = {12, 36};
    serves.ShotPoint = node.addChild("From").at({12, 16});
    // Positions count from the window's centre, so half the width less 8 lies just inside the
    // right edge.
    serves.EndPoint = node.addChild("To").at({window.size().x / 2 - 8, 0});

    Node& ball = kit::picture(node, "Ball", "tennis-ball").hidden();
    ball.add<RigidBody>().gravityScale = 0.4f;
    ball.add<AudioSource>().setEnabled(false);  // It also plays while its card is out of view.
    serves.Tenis = ball.add<ArrowController>();
    serves.Tenis->destroyDelay = -1;
    serves.Tenis->torqueScale = 0;
}

}  // namespace shop
