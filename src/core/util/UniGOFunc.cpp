/*
 * Searches the scene tree, switches nodes and physics components, picks the canvas for a popup,
 * and supplies small waiting routines. Both popup functions go through `frontCanvas`, so a missing
 * canvas throws before anything is instantiated. The searches return plain pointers that own
 * nothing, so a caller must not keep them beyond the life of the nodes.
 */
#include "core/util/UniGOFunc.h"

#include <algorithm>

#include "core/ui/layout/RectTransformResizeByAds.h"
#include "core/util/UniversalFunc.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace {

/// Of equal sorting orders, the first in the list.
template <class Iterator>
Canvas* highestOf(Iterator first, Iterator last) {
    // `max_element` returns the first of equal maxima, so the direction of the iterators decides
    // ties: reversed ones yield the last in the list.
    return first == last ? nullptr : *std::ranges::max_element(first, last, {}, &Canvas::sortingOrder);
}

}  // namespace

namespace UniGOFunc {

std::vector<Node*> getAllChildren(const Node& node) {
    std::vector<Node*> found = node.children();
    // The list is also the work queue: it grows while it is walked, so the size is read anew each
    // time and an index is used, since growth would invalidate iterators. With children A and B,
    // and C below A, it becomes A, B, C.
    for (std::size_t i = 0; i < found.size(); ++i) add(found[i]->children(), found);
    return found;
}

std::vector<Node*> findWithTags(const std::vector<std::string>& tags) {
    std::vector<Node*> found;
    // A tag that is given twice contributes its nodes twice.
    for (const std::string& tag : tags) add(world().findTagged(tag), found);
    return found;
}

void SingleActive(Node& shown) {
    // The node must have a parent, so the root of the tree can't be passed.
    for (Node* sibling : shown.parent()->children()) {
        if (sibling != &shown) sibling->setActive(false);
    }
    shown.setActive(true);
}

void showChilds(const Node& parent, const std::vector<std::string>& names) {
    for (Node* child : parent.children()) child->setActive(UniversalFunc::isExist(child->name, names));
}

std::vector<Collider*> getAllCollider2D(const std::vector<Node*>& nodes, bool enable) {
    return getAllScripts<Collider>(nodes, enable);
}

void enableRigidBody2D(const std::vector<Component*>& components, bool enable) {
    for (Component* component : components) {
        // A body is switched by its `simulated` flag and stays enabled as a component, while a
        // collider is enabled or disabled itself. Other components are left alone.
        if (auto* body = dynamic_cast<RigidBody*>(component)) body->simulated = enable;
        if (dynamic_cast<Collider*>(component)) component->setEnabled(enable);
    }
}

Vec2 collisionVelocity(const Contact& contact) {
    return contact.relativeVelocity;
}

bool isColliderOverlapPoint(const Node& node, Vec2 point) {
    return std::ranges::any_of(node.findAll<Collider>(), [&](const Collider* collider) {
        // A circle of radius 0 stands for the point, so the ordinary overlap test of hulls can be
        // used.
        return overlap(collider->worldHull(), Hull::circle(point, 0));
    });
}

void updateSameSize(const Node& source, Node& target) {
    target.setAnchors(source.anchorMin(), source.anchorMax());
    target.setOffsets(source.offsetMin(), source.offsetMax());
    target.setPosition(source.position());
    target.setRotation(source.rotation());
    target.setScale(source.scale());
}

Node* getRectOverlapPoint(const std::vector<Node*>& nodes, Vec2 point) {
    const auto hit =
        std::ranges::find_if(nodes, [&](Node* node) { return isRectOverlapPoint(*node, point); });
    return hit == nodes.end() ? nullptr : *hit;
}

Canvas* uppderCanvas() {
    const std::vector<Canvas*> canvases = world().findAll<Canvas>();
    return highestOf(canvases.begin(), canvases.end());
}

Node& frontCanvas() {
    const std::vector<Canvas*> canvases = world().findAll<Canvas>();
    // Walked backwards so that ties go to the last canvas: with orders 0, 5, 5 this picks the
    // third, where `uppderCanvas` picks the second.
    const Canvas* front = highestOf(canvases.rbegin(), canvases.rend());
    if (!front) throw std::runtime_error("There is no canvas to put a popup on");
    return front->node();
}

Node& InstantiatePopup(const std::string& name) {
    return instantiate(name, &frontCanvas());
}

Node& InstantiatePopupAdsSize(const std::string& name) {
    Node& canvas = frontCanvas();
    const auto* panel = canvas.findBelow<RectTransformResizeByAds>();
    return instantiate(name, panel ? &panel->node() : &canvas);
}

Routine delayCoroutine(Action action, float delay) {
    // The action is a parameter by value, so the routine holds its own copy through the wait,
    // after the caller's has gone. The routines below rely on the same.
    co_await seconds(delay);
    action();
}

Routine delayCoroutineRealtime(Action action, float delay) {
    co_await realSeconds(delay);
    action();
}

Routine endFrameCoroutine(Action action) {
    co_await endOfFrame();
    action();
}

Routine JumpFrame(Action action, int Frames) {
    for (int i = 0; i < Frames; ++i) co_await nextFrame();
    action();
}

Routine WaitCoroutine(std::function<bool()> condition, Action action) {
    co_await until(std::move(condition));
    action();
}

}  // namespace UniGOFunc
