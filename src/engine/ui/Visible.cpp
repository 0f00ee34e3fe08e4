/*
 * Walks the scene tree depth first and flattens it into a list of graphics, each carrying the
 * opacity, clip, view and touch state that its ancestors leave it. The state is passed by value,
 * so what a node changes reaches its own graphics and its subtree but not its siblings. A canvas
 * or draw group sorts its own stretch of the list before the final sort orders the whole.
 */
#include "engine/ui/Visible.h"

#include <algorithm>
#include <span>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace {

void sortForDrawing(std::span<Visible> items) {
    const auto key = [](const Visible& item) { return std::pair(item.sortingOrder, item.drawOrder); };
    if (!std::ranges::is_sorted(items, {}, key)) std::ranges::stable_sort(items, {}, key);
}

void narrowClip(Visible& state, const Rect& area) {
    state.clip = state.clip ? state.clip->intersection(area) : area;
}

void enterCanvas(Visible& state, const Canvas& canvas) {
    state.sortingOrder = canvas.sortingOrder;
    if (!canvas.camera) return;
    if (!canvas.camera->isLive()) {
        // The graphics stay in the list but cannot show or be touched. Both values stick further
        // down, as opacity is only multiplied and touchable only and-ed.
        state.opacity = 0;
        state.touchable = false;
    }
    state.view = canvas.camera->view();
    narrowClip(state, canvas.camera->area());
}

/// Hands down what one component does to the tree below it. Returns whether it makes that a draw group.
bool inherit(Visible& state, Component& component) {
    switch (drawingTagOf(component)) {
        case DrawingTag::OpacityGroup: {
            const auto& group = static_cast<const OpacityGroup&>(component);
            state.opacity *= group.alpha;
            state.touchable &= group.takesTouches;
            return false;
        }
        case DrawingTag::Mask:
            // Measured with the view as it stands, so a canvas on the same node counts only if it
            // is listed before the mask.
            narrowClip(state, state.view.bounds(component.node().worldRect()));
            return false;
        case DrawingTag::Canvas: enterCanvas(state, static_cast<const Canvas&>(component)); return true;
        case DrawingTag::DrawGroup: return true;
        case DrawingTag::Kept: state.kept = &static_cast<Kept&>(component); return false;
        case DrawingTag::Live: state.kept = nullptr; return false;
        case DrawingTag::None:
        case DrawingTag::Graphic: return false;
    }
    return false;
}

void collect(const Node& node, Visible state, std::vector<Visible>& items) {
    state.drawOrder += node.drawOrder;
    bool isGroup = false;
    // A pass of its own, so that a mask or opacity group also affects graphics listed before it on
    // the same node.
    for (const auto& component : node.ownedComponents()) {
        if (component->isLive()) isGroup |= inherit(state, *component);
    }

    const std::size_t first = items.size();
    for (const auto& component : node.ownedComponents()) {
        state.graphic = component->isLive() ? asGraphic(*component) : nullptr;
        if (state.graphic) items.push_back(state);
    }
    for (const auto& child : node.ownedChildren()) {
        if (child->isActive()) collect(*child, state, items);
    }

    if (!isGroup) return;
    const auto group = std::span(items).subspan(first);
    sortForDrawing(group);
    // The sorts are stable, so items given one shared order keep their arrangement in the outer
    // ones. In a group of order 2, children of 5 and -3 add up to 7 and -1, are sorted as -1, 7,
    // and then both become 2.
    for (Visible& item : group) item.drawOrder = state.drawOrder;
}

}  // namespace

bool Visible::catchesTouchAt(Vec2 point) const {
    if (!touchable || !graphic->takesTouches || (clip && !clip->contains(point))) return false;
    const Affine placement = transform();
    // A node scaled to 0 on an axis has no inverse, and no area to touch.
    if (cross(placement.xAxis, placement.yAxis) == 0) return false;
    return graphic->node().rect().contains(placement.inverse().point(point));
}

std::vector<Visible> collectVisible() {
    std::vector<Visible> items;
    collect(world().root(), {}, items);
    sortForDrawing(items);
    return items;
}
