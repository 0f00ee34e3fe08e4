#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vec2.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// A piece of behaviour or data on a node, made by `Node::add`.
///
/// A component is cloned by its copy constructor, so it keeps its settings in plain copyable fields, its
/// links in `Ref`s, and what a clone must not inherit in a `Transient`. The constructor only stores its
/// arguments: it may run for a template, which never comes to life.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    /// Its own switch. Off, it gets no per-frame steps; its routines go on.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on a node that is active in the tree.
    bool isLive() const { return liveIndex_ != kNotLive; }

    /// Destroys this component alone, at the end of the frame.
    void remove();
    /// It or its node will be destroyed at the end of this frame. It can still be found, but takes no more
    /// steps.
    bool isDoomed() const { return removed_ || node_->isDoomed(); }

    /// Another component of the same node, or null.
    template <class T>
    T* find() const {
        return node_->find<T>();
    }
    /// Another component of the same node, which must be there.
    template <class T>
    T& get() const {
        return node_->get<T>();
    }

    /// Runs a routine up to its first wait now, and on from there until it ends, is stopped, or this
    /// component is destroyed or its node deactivated. On an inactive node it does not run at all.
    TaskId start(Routine routine);
    void stopRoutines();

    /// Delayed calls follow scaled time and, unlike routines, survive the node's deactivation.
    TaskId callAfter(float delay, std::function<void()> action);
    TaskId callEvery(float firstDelay, float period, std::function<void()> action);
    void cancelCalls();

    /// Ends one routine or delayed call, if it has not ended yet.
    static void stopTask(TaskId task);
    static bool isTaskRunning(TaskId task);

    /// What kind of component it is to a loop that meets every component in every frame, and tells the kinds
    /// that it looks for apart by this rather than by asking for their types. Zero unless a kind gives one.
    std::uint8_t tag() const { return tag_; }

protected:
    Component() = default;
    explicit Component(std::uint8_t tag) : tag_(tag) {}
    Component(const Component& original)
        : Object(original), enabled_(original.enabled_), tag_(original.tag_) {}

    /// Once, when the node is first active in the tree, even while the component is not enabled.
    virtual void whenCreated() {}
    /// Each time it becomes live, and each time it stops being so.
    virtual void whenEnabled() {}
    virtual void whenDisabled() {}
    /// Once, if it was ever created. The rest of its tree is still whole.
    virtual void whenDestroyed() {}
    /// The node's rectangle has changed its size.
    virtual void whenResized() {}
    /// The window was minimised (true) or restored (false).
    virtual void whenAppPaused(bool) {}
    /// The game is about to end; everything still exists.
    virtual void whenAppQuits() {}

    /// Once, when it is live, before any of the steps below.
    virtual void firstFrame() {}
    /// Before each physics step of `GameTime::kFixedStep`.
    virtual void fixedUpdate() {}
    virtual void update() {}
    /// After the updates and routines: for what poses nodes.
    virtual void animate() {}
    virtual void lateUpdate() {}
    /// Just before drawing, children before their parents: for what sizes and places rectangles.
    virtual void arrange() {}

private:
    friend class Node;
    friend class World;

    static constexpr std::size_t kNotLive = static_cast<std::size_t>(-1);

    /// Brings the lifecycle into line with the component's switch and its node's state.
    void refresh();
    void finish();
    void noticeSize();

    Node* node_ = nullptr;
    Node::CopyComponent copy_ = nullptr;
    std::size_t liveIndex_ = kNotLive;
    Vec2 noticedSize_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool finished_ = false;
    bool hasRoutines_ = false;
    std::uint8_t tag_ = 0;
};
