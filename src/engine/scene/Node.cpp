/*
 * Keeps the scene tree: who owns whom, which nodes are active or doomed, and how trees are
 * searched, moved and cloned. Nodes change place through `detach` and `adopt`, which only move
 * ownership and drop cached placements. Whoever gives a node a new parent in the scene must then
 * call `refreshTree`, which hands the active and doomed states down and lets components react.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

Node::Node(std::string name) : name(std::move(name)) {}

Node::Node(const Node& original)
    : Object(original),
      LayoutRect(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      drawOrder(original.drawOrder),
      active_(original.active_) {
    // The copied rectangle brings the original's cached world placement with it, which would be
    // wrong under another parent. The parent, children and tree state are not copied and start at
    // their defaults.
    invalidate();
}

// Defined here because destroying the owned components needs the complete `Component` type, which
// the header only declares.
Node::~Node() = default;

Node& Node::at(Vec2 position) {
    setPosition(position);
    return *this;
}

Node& Node::sized(Vec2 size) {
    setSize(size);
    return *this;
}

Node& Node::pivoted(Vec2 pivot) {
    setPivot(pivot);
    return *this;
}

Node& Node::pinned(Vec2 anchor, Vec2 offset) {
    setAnchors(anchor, anchor);
    setAnchoredPosition(offset);
    return *this;
}

Node& Node::stretched(float left, float top, float right, float bottom) {
    setAnchors(anchor::kBottomLeft, anchor::kTopRight);
    setOffsets({left, bottom}, {-right, -top});
    return *this;
}

Node& Node::addChild(std::string childName) {
    Node& added = adopt(std::unique_ptr<Node>(new Node(std::move(childName))));
    added.layer = layer;
    added.refreshTree();
    return added;
}

void Node::setParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : world().root();
    if (target.isWithin(*this)) throw std::logic_error("Cannot move " + path() + " below itself");

    const Vec2 position = worldPosition();
    const Vec2 scale = worldScale();
    const float rotation = worldRotation();
    // Must come before the move, since the size may depend on the old parent's rectangle. The
    // world values are set after it, because they convert through the new parent.
    if (keep == Keep::WorldPlacement) dropAnchors();
    target.adopt(detach());
    if (keep == Keep::WorldPlacement) {
        setWorldPosition(position);
        setWorldRotation(rotation);
        setWorldScale(scale);
    }
    refreshTree();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

Node* Node::findChild(std::string_view childPath) const {
    if (childPath.empty()) return const_cast<Node*>(this);
    const std::size_t slash = childPath.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : childPath.substr(slash + 1);
    for (const auto& child : children_) {
        if (child->name != childPath.substr(0, slash)) continue;
        // Siblings may share a name, so a dead end under the first match goes on to the next:
        // "a/b" finds the b under a second "a".
        if (Node* found = child->findChild(rest)) return found;
    }
    return nullptr;
}

Node& Node::child(std::string_view childPath) const {
    Node* found = findChild(childPath);
    if (!found) throwMissing(childPath);
    return *found;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

std::vector<Node*> Node::subtree(Search search) const {
    std::vector<Node*> nodes;
    std::vector<Node*> pending{const_cast<Node*>(this)};
    while (!pending.empty()) {
        const Node& next = *nodes.emplace_back(pending.back());
        pending.pop_back();
        // Pushed in reverse because the last one pushed is taken first: with children A and B, A
        // and all below it come before B.
        for (auto child = next.children_.rbegin(); child != next.children_.rend(); ++child) {
            if ((*child)->matches(search)) pending.push_back(child->get());
        }
    }
    return nodes;
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::setSiblingIndex(int index) {
    auto self = detach();
    auto& siblings = parent_->children_;
    // The index counts places after the node is taken out: in A, B, C, moving A to 2 gives B, C,
    // A. `detach` leaves `parent_` set, which this relies on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::setActive(bool active) {
    if (std::exchange(active_, active) != active) refreshTree();
}

void Node::destroy(float delay) {
    if (delay > 0) return world().destroyLater(*this, delay);
    if (std::exchange(doomed_, true)) return;
    world().doom(*this);
    // Being doomed does not change the active state, but everything below must learn of it.
    refreshTree();
}

Component& Node::addCopyOf(const Component& original) {
    // `add` recorded this function for the exact type, so nothing of a derived class is lost;
    // passing it on lets the copy be copied too.
    return attach(original.copy_(original), original.copy_);
}

void Node::invalidateChildren() {
    for (const auto& child : children_) child->invalidate();
}

void Node::throwMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", path(), what));
}

Component& Node::attach(std::unique_ptr<Component> component, CopyComponent copy) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    attached.copy_ = copy;
    // Last, because the component may come to life here and use its node.
    attached.refresh();
    return attached;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->invalidate();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    // Taken out before the erase, which would otherwise destroy the node.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

std::unique_ptr<Node> Node::copyTree() const {
    std::unique_ptr<Node> copy(new Node(*this));
    // The mark travels with the copy so that the erase below can find it. The new tree is not in
    // the scene yet, so nothing in it is active.
    for (const auto& component : components_) copy->addCopyOf(*component).removed_ = component->removed_;
    for (const auto& child : children_) copy->adopt(child->copyTree()).doomed_ = child->doomed_;
    // What was on its way out of the original is not part of the copy.
    std::erase_if(copy->components_, [](const auto& component) { return component->removed_; });
    std::erase_if(copy->children_, [](const auto& child) { return child->doomed_; });
    return copy;
}

void Node::refreshTree() {
    // The whole tree switches before any component hears of it, so that each finds the others active.
    std::vector<Node*> switched;
    inheritState(switched);
    for (Node* node : switched) {
        // Goes by index and rereads the size, since a component that wakes may add others to this
        // node and so move the vector's storage.
        for (std::size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->refresh();
    }
}

void Node::inheritState(std::vector<Node*>& switched) {
    // Without a parent only the world's root counts as active, which keeps templates asleep
    // whatever their own switches say.
    const bool active = active_ && (parent_ ? parent_->activeInTree_ : this == &world().root());
    if (std::exchange(activeInTree_, active) != active) switched.push_back(this);
    doomedInTree_ = doomed_ || (parent_ && parent_->doomedInTree_);
    for (const auto& child : children_) child->inheritState(switched);
}

Node& instantiate(const Node& original, Node* parent) {
    std::unique_ptr<Node> copy;
    {
        CloneScope scope;
        for (const Node* node : original.subtree(Search::IncludeInactive)) {
            // Every node and component is reserved before the first is copied, inactive ones
            // included, as a reference may point to a part that is copied later.
            scope.reserveCopyOf(*node);
            for (const auto& component : node->components_) scope.reserveCopyOf(*component);
        }
        copy = original.copyTree();
    }
    Node& placed = (parent ? *parent : world().root()).adopt(std::move(copy));
    // The clone wakes only when it is complete and in its place, after the clone scope has ended.
    placed.refreshTree();
    return placed;
}
