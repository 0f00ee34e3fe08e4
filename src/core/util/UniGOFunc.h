#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Canvas;
class Collider;
struct Contact;

/// Queries of the scene tree, the placing of popups, and ready-made routines.
namespace UniGOFunc {

// The tree.

/// The nearest ancestor that carries a `T`; `node` itself when none does.
template <class T>
Node& getParent(Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (above->find<T>()) return *above;
    }
    return node;
}

/// `node` and then its ancestors: all of them, or up to the first that carries a `Stop`.
template <class Stop = void>
std::vector<Node*> getParents(Node& node) {
    std::vector<Node*> chain{&node};
    for (Node* above = node.parent(); above; above = above->parent()) {
        chain.push_back(above);
        if constexpr (!std::is_void_v<Stop>) {
            if (above->find<Stop>()) break;
        }
    }
    return chain;
}

inline std::vector<Node*> getChildrens(const Node& node) {
    return node.children();
}

/// Every descendant, active or not, breadth first.
std::vector<Node*> getAllChildren(const Node& node);

inline void add(const std::vector<Node*>& nodes, std::vector<Node*>& list) {
    list.insert(list.end(), nodes.begin(), nodes.end());
}

/// The active nodes with each of the tags in turn.
std::vector<Node*> findWithTags(const std::vector<std::string>& tags);

/// Activates the children with these names, and deactivates the others.
void showChilds(const Node& parent, const std::vector<std::string>& names);

/// Deactivates its siblings, and then activates the node.
void SingleActive(Node& shown);

inline std::string getPath(const Node& node) {
    return node.path();
}

/// The reference was set, and its target is gone.
template <class T>
bool IsDestroyed(const Ref<T>& reference) {
    return reference.id() != ObjectId{} && !reference;
}

// Components.

/// The components on the nodes themselves; with `enable`, only the enabled ones.
template <class T = Component>
std::vector<T*> getAllScripts(const std::vector<Node*>& nodes, bool enable) {
    std::vector<T*> found;
    for (const Node* node : nodes) {
        for (T* component : node->findAll<T>()) {
            if (!enable || component->isEnabled()) found.push_back(component);
        }
    }
    return found;
}

/// Grouped in the order of the types.
template <class... Types>
std::vector<Component*> getAllComponents(const Node& node) {
    std::vector<Component*> found;
    (std::ranges::copy(node.findAll<Types>(), std::back_inserter(found)), ...);
    return found;
}

template <class T>
void removeAllComponent(const Node& node) {
    for (T* component : node.findAll<T>()) component->remove();
}

template <class T>
T& CopyComponent(const T& source, Node& destination) {
    return static_cast<T&>(destination.addCopyOf(source));
}

// Physics.

/// The colliders on the nodes themselves; with `enable`, only the enabled ones.
std::vector<Collider*> getAllCollider2D(const std::vector<Node*>& nodes, bool enable);

/// Switches the bodies and colliders among the components in or out of the physics.
void enableRigidBody2D(const std::vector<Component*>& components, bool enable);

/// The other body's velocity minus one's own.
Vec2 collisionVelocity(const Contact& contact);

/// Whether any collider on the node itself contains that point of the world.
bool isColliderOverlapPoint(const Node& node, Vec2 point);

// Geometry. Points are in the world.

/// Gives `target` the anchors, offsets and local placement of `source`.
void updateSameSize(const Node& source, Node& target);

inline bool isRectOverlapPoint(const Node& node, Vec2 point) {
    return node.rect().contains(node.toLocal(point));
}

inline bool pointInRectransform(Vec2 point, const Node& node) {
    return isRectOverlapPoint(node, point);
}

/// The first whose rectangle contains the point, or null.
Node* getRectOverlapPoint(const std::vector<Node*>& nodes, Vec2 point);

// Popups.

/// The active canvas with the highest sorting order, the first of equals. Null when there is none.
Canvas* uppderCanvas();
/// The node of the canvas that is drawn last: the last of equals. Throws when there is none.
Node& frontCanvas();

/// Instantiates a template on the canvas that is drawn last. Throws without a canvas or that template.
Node& InstantiatePopup(const std::string& name);
/// The same, but inside that canvas's `RectTransformResizeByAds` panel when it has one.
Node& InstantiatePopupAdsSize(const std::string& name);

template <class T>
T& InstantiatePopup(const std::string& name) {
    return InstantiatePopup(name).get<T>();
}

template <class T>
T& InstantiatePopupAdsSize(const std::string& name) {
    return InstantiatePopupAdsSize(name).get<T>();
}

// Routines that wait and then act once, for `Component::start`.

using Action = std::function<void()>;

Routine delayCoroutine(Action action, float delay);
Routine delayCoroutineRealtime(Action action, float delay);
Routine endFrameCoroutine(Action action);
/// With no frames to wait, it acts as it is started.
Routine JumpFrame(Action action, int Frames);
Routine WaitCoroutine(std::function<bool()> condition, Action action);

}  // namespace UniGOFunc
