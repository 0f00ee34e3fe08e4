/*
 * Measures the children that will be drawn along one axis, resizes the node to that length if
 * asked, then places them one after another around the anchor point.
 */
#include "engine/ui/Stack.h"

void Stack::arrange() {
    std::vector<Node*> items = node().children();
    std::erase_if(items, [](const Node* item) { return !item->isActive() || item->isDoomed(); });
    if (axis == Axis::Vertical) std::ranges::reverse(items);  // They are placed upwards.

    const int along = static_cast<int>(axis);
    float length = 2 * padding + (items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1));
    for (const Node* item : items) length += item->size()[along];
    if (fitsLength) {
        Vec2 size = node().size();
        size[along] = length;
        node().setSize(size);
    }

    // Read after the resize, which changes the rectangle. With a length of 100, a padding of 10
    // and an align of 0.5, the first child starts at reference - 40.
    const Vec2 reference = node().rect().pointAt(align);
    float start = reference[along] - length * align[along] + padding;
    for (Node* item : items) {
        Vec2 corner = reference - item->size() * align;
        corner[along] = start;
        item->setPosition(corner - item->rect().min);
        start += item->size()[along] + spacing;
    }
}
