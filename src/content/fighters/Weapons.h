#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class Node;

namespace figure {

/// How a weapon is held and let go, which decides the fighter's clips.
enum class Handling { Bow, Overarm, Javelin, Flick, Lob, Racket };

/// What a missile does where it lands.
enum class Landing { Sticks, Bounces, Shatters, Explodes };

/// The thing that flies. Its points are measured in its sprite, which points to +x.
struct Missile {
    const char* sprite = nullptr;
    /// What the second side shoots, if that looks different.
    const char* rivalSprite = nullptr;
    /// Its powered-up look, if it has one of its own.
    const char* superSprite = nullptr;
    /// Where the hand holds it, what it turns about, and what goes in first.
    Vec2 grip;
    Vec2 center;
    Vec2 tip;
    float thickness = 2;
    /// Degrees a second, head over heels. At 0 it noses along its path and may glance off.
    float whirl = 0;
    /// How it is turned against its path once it is stuck.
    float stuckAngle = 0;
    Landing landing = Landing::Sticks;
    /// For one that shatters.
    const char* shard = nullptr;
    const char* breakSound = nullptr;
    /// Adds rules of its own to its finished template.
    void (*finish)(Node& missile) = nullptr;

    /// Of the shape with which it strikes, which reaches as far behind the centre as the tip is before it.
    Vec2 size() const { return {2 * (tip.x - center.x), thickness}; }
};

/// What a super arrow makes of a shot.
struct PowerUp {
    int missiles = 1;
    float damageFactor = 1;
};

/// How its card in the shop shows it.
struct CardLook {
    /// Must name a sprite that exists, as ResourcesTest checks; one left empty is no null pointer.
    std::string_view sprite;
    /// Of the window in which it stands.
    Color sky;
    /// Adds what moves in that window, if anything does.
    void (*decorate)(Node& window) = nullptr;
};

struct Weapon {
    /// Of the fighter template that carries it.
    std::string templateName;
    Handling handling = Handling::Overarm;
    const char* shotSound = "shoot";
    /// Seconds.
    float reload = 0.3f;
    float damage = 0;
    PowerUp powerUp;
    Missile missile;
    CardLook card;
};

/// One row for each of the weapon catalogue, in its order; the first is the bow.
const std::vector<Weapon>& weapons();

}  // namespace figure
