#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

/// The tree of the running scene, and the steps of a frame over its components.
class World : public Service<World> {
public:
    /// Adds a scene's top-level nodes to `root`. Nothing in them comes to life before the builder returns.
    using SceneBuilder = std::function<void(Node& root)>;

    World();
    ~World();

    void addScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return scenes_.contains(name); }
    std::vector<std::string> sceneNames() const;
    /// Replaces the scene at the end of this frame; of several requests the last one holds.
    void loadScene(std::string name);
    void reloadScene() { loadScene(sceneName_); }
    const std::string& sceneName() const { return sceneName_; }
    /// How many scenes have been loaded so far: it changes with every load, a reload included.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    /// Lets a top-level node survive scene loads.
    void keepAcrossScenes(Node& node) { node.keptAcrossScenes_ = true; }

    /// What the top-level nodes hang on. Its rectangle is the visible part of the world.
    Node& root() const { return *root_; }
    Node& addNode(std::string name) const { return root_->addChild(std::move(name)); }

    /// Searches of the nodes that are active in the tree, in tree order.
    template <class T>
    T* find() const {
        return root_->findBelow<T>();
    }
    template <class T>
    std::vector<T*> findAll() const {
        return root_->findAllBelow<T>();
    }
    /// By name, or by a path that starts with one.
    Node* findNode(std::string_view path) const;
    std::vector<Node*> findTagged(std::string_view tag) const;
    int nodeCount() const;

    /// Asks for the game to end after this frame.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    // The steps of a frame, in the order in which the engine takes them. Each of the first six begins with
    // the first frames that are due.

    void runFirstFrames();
    void runFixedUpdates() { runStep(&Component::fixedUpdate); }
    void runUpdates() { runStep(&Component::update); }
    void runAnimations() { runStep(&Component::animate); }
    void runLateUpdates() { runStep(&Component::lateUpdate); }
    void runLayout();
    void runDestructions();
    void runSceneLoad();

    void notifyPaused(bool paused);
    /// Tells the components that the game ends, then destroys everything.
    void shutDown();

private:
    friend class Node;
    friend class Component;

    struct TimedDestruction {
        Ref<Node> node;
        double deadline;
    };

    void enlist(Component& component);
    void delist(Component& component);
    void doom(Node& node) { doomedNodes_.emplace_back(node); }
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void destroyLater(Node& node, float delay);

    void runStep(void (Component::*step)());
    static void arrangeTree(Node& node);
    void doomExpired();
    static void finishTree(Node& node);
    void compactLive();

    std::unique_ptr<Node> root_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string sceneName_;
    std::uint64_t sceneLoads_ = 0;
    std::optional<std::string> pendingScene_;
    bool quitRequested_ = false;

    /// In the order they became live. One that stops being so leaves a null until the end of the frame.
    std::vector<Component*> live_;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDestruction> timedDestructions_;
};

inline World& world() {
    return World::current();
}
