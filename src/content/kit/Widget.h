#pragma once

#include "engine/scene/Component.h"

namespace kit {

/// What the kit's makers return: the new node's main component, which can be placed in the same expression
/// and then stands in for the component or for its node.
///
///     offer.price = kit::text(card, "Price", {}, kit::plain(15), theme::kCoin).pinned(anchor::kBottom, {0,
///     20});
template <class T>
class Widget {
public:
    Widget(T& component) : component_(&component) {}

    Widget at(Vec2 position) const { return node().at(position), *this; }
    Widget sized(Vec2 size) const { return node().sized(size), *this; }
    Widget pivoted(Vec2 pivot) const { return node().pivoted(pivot), *this; }
    Widget pinned(Vec2 anchor, Vec2 offset = {}) const { return node().pinned(anchor, offset), *this; }
    Widget stretched(float margin = 0) const { return node().stretched(margin), *this; }
    Widget stretched(float left, float top, float right, float bottom) const {
        return node().stretched(left, top, right, bottom), *this;
    }
    Widget hidden() const { return node().setActive(false), *this; }

    /// For a button.
    template <class... Args>
    Widget wire(Args&&... args) const {
        return component_->wire(std::forward<Args>(args)...);
    }

    Node& node() const { return component_->node(); }
    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }

    operator Node&() const { return node(); }
    operator Ref<Node>() const { return node(); }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return static_cast<Base*>(component_); }

private:
    T* component_;
};

}  // namespace kit
