#pragma once

class Physics;

/// The physics layers of a battle. Layers.cpp says which of them meet.
namespace layers {

/// Walls, barriers, the ground and kill zones: everything that moves meets these.
constexpr int kScenery = 0;
/// Where a fighter's template lies until its holder gives it a side, and where spent projectiles end up.
constexpr int kProp = 5;
/// The two sides. A side's arrows pass through its own fighters.
constexpr int kStickmanA = 8;
constexpr int kStickmanB = 16;
constexpr int kArrowA = 10;
constexpr int kArrowB = 11;
/// Rests on scenery, but neither arrows nor the rays of skills notice it.
constexpr int kIntangible = 9;
/// A whole fighter as one body, for walking and landing.
constexpr int kPhysicsWorld = 12;
constexpr int kStuckArrow = 13;
/// Pickups and bombs, which the arrows and fighters of both sides can touch.
constexpr int kPickup = 14;
/// Bears whatever falls on it, but lets arrows through, so that it never shelters its archer.
constexpr int kPerch = 15;

/// Names the layers and sets the collision matrix: once, as the game starts.
void configure(Physics& physics);

}  // namespace layers
