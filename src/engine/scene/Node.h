#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Ref.h"

class Component;

/// Whether a search looks into children that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What a node keeps when it moves to another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// One object of the scene tree. It owns its children and its components, and is made by `addChild`,
/// `instantiate` or `World::addNode`. Pointers and references to nodes and components are good until the end
/// of the frame; keep a `Ref` for longer.
class Node final : public Object, public LayoutRect {
public:
    using CopyComponent = std::unique_ptr<Component> (*)(const Component&);

    std::string name;
    std::string tag;
    /// Decides what it collides with: 0 to 31.
    int layer = 0;
    /// Lifts this node and all below it over (or under) their neighbours in the nearest `DrawGroup` or
    /// `Canvas`. Orders add up down the tree; equal ones are drawn in tree order.
    int drawOrder = 0;

    ~Node() override;

    // Placing, for content: `parent.addChild("Title").pinned(anchor::kTop, {0, -20}).sized({200, 30})`.

    Node& at(Vec2 position);
    Node& sized(Vec2 size);
    Node& pivoted(Vec2 pivot);
    /// Puts the origin at `offset` from a point of the parent's rectangle.
    Node& pinned(Vec2 anchor, Vec2 offset = {});
    /// Fills the parent's rectangle, less the margins.
    Node& stretched(float margin = 0) { return stretched(margin, margin, margin, margin); }
    Node& stretched(float left, float top, float right, float bottom);

    // The tree.

    /// The child is active and starts on this node's layer.
    Node& addChild(std::string childName);
    /// Null at the top of the scene or of a template.
    Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Moves to the end of the new parent's children; null is the top of the scene. Keeping the world
    /// placement lets go of the anchors.
    void setParent(Node* newParent, Keep keep = Keep::WorldPlacement);
    /// Also true for the node itself.
    bool isWithin(const Node& ancestor) const;
    /// The names from the top down to this node, joined by "/".
    std::string path() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    /// The descendant at a path of names joined by "/", active or not; the empty path is this node.
    Node* findChild(std::string_view childPath) const;
    /// The same, for one that must be there.
    Node& child(std::string_view childPath) const;
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    /// This node and then its descendants, depth first: "tree order".
    std::vector<Node*> subtree(Search search = Search::ActiveOnly) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Draws it over its siblings.
    void moveToLast() { setSiblingIndex(parent_->childCount() - 1); }

    /// Its own switch.
    bool isActive() const { return active_; }
    void setActive(bool active);
    /// It and all its ancestors are active, and it is part of the scene, not of a template.
    bool isActiveInTree() const { return activeInTree_; }

    /// Destroys it with all below it at the end of the frame, or of the frame `delay` scaled seconds later.
    void destroy(float delay = 0);
    /// It or an ancestor will be destroyed at the end of this frame.
    bool isDoomed() const { return doomedInTree_; }

    // Components. `T` may be a base class or an interface. Searches find disabled components too.

    /// On a node that is active in the tree the component comes to life before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        constexpr CopyComponent copy = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), copy));
    }
    /// Adds a copy of another node's component, of its exact type.
    Component& addCopyOf(const Component& original);

    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// For a component that must be there.
    template <class T>
    T& get() const {
        T* match = find<T>();
        if (!match) throwMissing(typeid(T).name());
        return *match;
    }
    template <class T>
    T& findOrAdd() {
        T* match = find<T>();
        return match ? *match : add<T>();
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> matches;
        collect(matches);
        return matches;
    }

    /// The first on this node or below it, in tree order.
    template <class T>
    T* findBelow(Search search = Search::ActiveOnly) const {
        if (T* match = find<T>()) return match;
        for (const auto& child : children_) {
            if (!child->matches(search)) continue;
            if (T* match = child->findBelow<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const Node* node : subtree(search)) node->collect(matches);
        return matches;
    }
    /// The nearest on this node or on an ancestor.
    template <class T>
    T* findAbove() const {
        T* match = find<T>();
        return match || !parent_ ? match : parent_->findAbove<T>();
    }

    /// For the engine's walks over the whole tree, which must not change it.
    const std::vector<std::unique_ptr<Node>>& ownedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ownedComponents() const { return components_; }

private:
    friend class World;
    friend class Resources;
    friend Node& instantiate(const Node& original, Node* parent);

    explicit Node(std::string name);
    /// Copies the node alone, without its children and components.
    Node(const Node& original);

    const LayoutRect* outerRect() const override { return parent_; }
    void invalidateChildren() override;

    template <class T>
    void collect(std::vector<T*>& matches) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }
    bool matches(Search search) const { return active_ || search == Search::IncludeInactive; }
    [[noreturn]] void throwMissing(std::string_view what) const;

    Component& attach(std::unique_ptr<Component> component, CopyComponent copy);
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    std::unique_ptr<Node> copyTree() const;
    /// Hands the parent's state down, then lets the components that this woke or put to sleep know.
    void refreshTree();
    void inheritState(std::vector<Node*>& switched);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInTree_ = false;
    bool doomed_ = false;
    bool doomedInTree_ = false;
    bool keptAcrossScenes_ = false;
};

/// Clones a template or any other tree as the last child of `parent` (null: the top of the scene), keeping
/// its name, its local placement and whether it is active. References inside the tree point into the copy.
Node& instantiate(const Node& original, Node* parent);

inline Node& instantiate(const Node& original, Node& parent) {
    return instantiate(original, &parent);
}
