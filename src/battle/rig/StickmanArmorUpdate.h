#pragma once

#include <string>

#include "engine/scene/Component.h"

class QuiverlingCharacter;

/// Marks a costume piece of a character's template.
class ArmorUpdateRegister : public Component {};

/// Dresses a fighter as a character, whose template is a fighter of the same shape.
class StickmanArmorUpdate {
public:
    /// Gives `stickman` the colours, costume, health, voice and skill of `prefab`.
    static void UpdateStickmanArmor(const QuiverlingCharacter& prefab, QuiverlingCharacter& stickman,
                                    float healthScale);

    /// The path by which `parent.child` finds `node`. If `parent` is no ancestor, the path from the top.
    static std::string GetGameObjectPath(const Node& node, const Node& parent);

    /// Clones a part of the tree `from` into the same place of the tree `to`.
    static Node& copyPart(const Node& part, const Node& from, const Node& to);
};
