#pragma once

#include <optional>
#include <string>

#include "content/fighters/Weapons.h"

class AnimationClip;

namespace figure {
struct FigurePose;
}

/// The characters' skills. Each is named by its character's row.
namespace skills {

/// A character's picture in the menus, as its skill needs it.
struct Performer {
    /// An empty node at the feet, unseen until the clip raises its opacity.
    Node& effects;
    /// The path of what it holds.
    std::string inHand;
    /// The clip starts and ends with this.
    const figure::FigurePose& rest;
};

struct Skill {
    /// Adds it to the character's finished template.
    void (*addTo)(Node& fighter);
    /// For a skill that is one shot with a weapon of its own.
    std::optional<figure::Weapon> weapon;
    /// Acts it out in the menus. Without this, the picture throws its prop.
    AnimationClip (*perform)(const Performer& performer) = nullptr;
};

// Those that play by themselves.
const Skill& gift();
const Skill& quickDraw();
const Skill& web();
const Skill& beam();

// Those that the player aims.
const Skill& thrownShield();
const Skill& lance();
const Skill& greatAxe();
const Skill& snowball();
const Skill& boulder();
const Skill& flight();

/// The templates that skills spawn.
void registerSkills();

}  // namespace skills
