#pragma once

#include <span>

#include "content/fighters/Weapons.h"
#include "content/skills/Skills.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"

namespace figure {

/// What a character has in its hand in the menus.
struct Prop {
    Handling handling = Handling::Overarm;
    /// Without one the hand is empty.
    std::string_view sprite;
    /// What its flourish sends off. Without one it throws what it holds.
    std::string_view shot;
};

struct Character {
    /// As in the character catalogue.
    const char* ID;
    /// The stem of its sprites and sounds. It wears whichever costume pieces are drawn under that name.
    const char* name;
    Color color;
    Prop prop;
    /// Null when it has none.
    const skills::Skill* skill = nullptr;
    /// A giant has thicker limbs, and its forearm piece on both arms.
    bool giant = false;

    /// Its own version of the sound "behit" or "die", or else the common one.
    AudioClip voice(const std::string& cry) const;
};

/// In the order of the character catalogue.
std::span<const Character> characters();

}  // namespace figure
