#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Mirrors the item panel for the right hand.
class ItemPanelFlip : public Component {
public:
    /// These lie below it and are mirrored too, so that they change places but can still be read.
    std::vector<Ref<Node>> items;

    void rightHand(bool _rightHand) {
        for (const Ref<Node>& item : items) mirror(*item, _rightHand);
        mirror(node(), _rightHand);
    }

private:
    static void mirror(Node& node, bool mirrored) {
        node.setScale({std::copysign(node.scale().x, mirrored ? -1.f : 1.f), node.scale().y});
    }
};
