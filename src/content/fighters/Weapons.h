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
/// Its names are views, so that one left out is empty, never a null pointer.
struct Missile {
    /// Left empty, it flies unseen, which ResourcesTest reports for the weapons of the catalogue.
    std::string_view sprite;
    /// What the second side shoots, if that looks different.
    std::string_view rivalSprite;
    /// Its powered-up look, if it has one of its own.
    std::string_view superSprite;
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
    /// For one that shatters, which needs both: its template reports one left out, since without its shards
    /// it would vanish where it lands.
    std::string_view shard;
    std::string_view breakSound;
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
    /// Of the window in which it stands: one of `content/kit/Skies.h`. Left out, it is white, which
    /// ResourcesTest reports.
    Color sky;
    /// Adds what moves in that window, if anything does.
    void (*decorate)(Node& window) = nullptr;
};

struct Weapon {
    /// Of the fighter template that carries it. For a weapon of the catalogue, its `resourceName`, by which
    /// its row in the fighters' table names it.
    std::string templateName;
    Handling handling = Handling::Overarm;
    const char* shotSound = "shoot";
    /// Seconds.
    float reload = 0.3f;
    PowerUp powerUp;
    Missile missile;
    CardLook card;
    /// Of a plain missile. A weapon of the catalogue takes it from the catalogue's damage bar.
    float damage = 0;
};

/// The fighters' rows, put in the catalogue's order by the weapon that each names, with the catalogue's
/// damage. Throws, naming them, where the rows and the catalogue do not go one to one: a weapon without its
/// own row would be sold and fought with as another, or as nothing.
std::vector<Weapon> inCatalogueOrder(std::vector<Weapon> rows);

/// One row for each weapon of the catalogue, in its order, so that a catalogue index finds its row; the
/// first is the bow. Made at the first call, which registering the fighters makes at start, and kept for the
/// whole process: it holds what the code's own tables say and nothing that a run reads.
const std::vector<Weapon>& weapons();

}  // namespace figure
