#include "engine/ui/Visible.h"

#include <algorithm>
#include <span>
#include <typeinfo>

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
        state.opacity = 0;
        state.touchable = false;
    }
    state.view = canvas.camera->view();
    narrowClip(state, canvas.camera->area());
}

/// Hands down what one component does to the tree below it. Returns whether it makes that a draw group.
bool inherit(Visible& state, Component& component) {
    const std::type_info& type = typeid(component);
    if (type == typeid(OpacityGroup)) {
        const auto& group = static_cast<const OpacityGroup&>(component);
        state.opacity *= group.alpha;
        state.touchable &= group.takesTouches;
    } else if (type == typeid(Mask)) {
        narrowClip(state, state.view.bounds(component.node().worldRect()));
    } else if (type == typeid(Canvas)) {
        enterCanvas(state, static_cast<const Canvas&>(component));
    } else if (type == typeid(Kept)) {
        state.kept = &static_cast<Kept&>(component);
    } else if (type == typeid(Live)) {
        state.kept = nullptr;
    }
    return type == typeid(Canvas) || type == typeid(DrawGroup);
}

void collect(const Node& node, Visible state, std::vector<Visible>& items) {
    state.drawOrder += node.drawOrder;
    bool isGroup = false;
    for (const auto& component : node.ownedComponents()) {
        if (component->isLive()) isGroup |= inherit(state, *component);
    }

    const std::size_t first = items.size();
    for (const auto& component : node.ownedComponents()) {
        state.graphic = component->isLive() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
        if (state.graphic) items.push_back(state);
    }
    for (const auto& child : node.ownedChildren()) {
        if (child->isActive()) collect(*child, state, items);
    }

    if (!isGroup) return;
    const auto group = std::span(items).subspan(first);
    sortForDrawing(group);
    for (Visible& item : group) item.drawOrder = state.drawOrder;
}

}  // namespace

bool Visible::catchesTouchAt(Vec2 point) const {
    if (!touchable || !graphic->takesTouches || (clip && !clip->contains(point))) return false;
    const Affine placement = transform();
    if (cross(placement.xAxis, placement.yAxis) == 0) return false;
    return graphic->node().rect().contains(placement.inverse().point(point));
}

std::vector<Visible> collectVisible() {
    std::vector<Visible> items;
    collect(world().root(), {}, items);
    sortForDrawing(items);
    return items;
}
