/*
 * Keeps the scene's node tree and drives its components through the steps of a frame. Components
 * that become live are enlisted, get their first frame before the next step, and then take part in
 * each step in the order of enlisting. Destruction is put off: nodes and components are only
 * doomed during the frame, and `runDestructions` lets them finish and frees them. A scene change
 * likewise waits for `runSceneLoad`.
 */
#include "engine/scene/World.h"

World::World() : root_(new Node("")) {
    root_->activeInTree_ = true;
}

World::~World() = default;

void World::addScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    for (const auto& scene : scenes_) names.push_back(scene.first);
    return names;
}

void World::loadScene(std::string name) {
    if (!hasScene(name)) return reportFault("Missing scene \"{}\"", name);
    pendingScene_ = std::move(name);
}

Node* World::findNode(std::string_view path) const {
    for (const Node* node : root_->subtree()) {
        Node* found = node->findChild(path);
        // Only the first name of the path is tested here: for "menu/title" that is "menu". Without
        // a slash, `substr` takes the whole path.
        if (found && node->child(path.substr(0, path.find('/'))).isActive()) return found;
    }
    return nullptr;
}

std::vector<Node*> World::findTagged(std::string_view tag) const {
    std::vector<Node*> nodes = root_->subtree();
    std::erase_if(nodes, [tag](const Node* node) { return node->tag != tag; });
    return nodes;
}

int World::nodeCount() const {
    // The root itself is not counted.
    return static_cast<int>(root_->subtree(Search::IncludeInactive).size()) - 1;
}

void World::runFirstFrames() {
    // The list is swapped for an empty one, so components enlisted by a `firstFrame` gather there
    // and get their turn in the next round.
    while (!awaitingFirstFrame_.empty()) {
        for (Component* component : std::exchange(awaitingFirstFrame_, {})) {
            if (!component || !component->isLive() || component->isDoomed()) continue;
            // Marked before the call, so a component that is listed twice, having left and
            // rejoined the live ones, has one first frame only.
            if (!std::exchange(component->started_, true)) guarded([&] { component->firstFrame(); });
        }
    }
}

void World::runStep(void (Component::*step)()) {
    runFirstFrames();
    // Indices, because a step may enlist components and so move the vector. The newcomers lie
    // beyond `count` and wait for the next step.
    for (std::size_t i = 0, count = live_.size(); i < count; ++i) {
        Component* component = live_[i];
        if (component && component->started_ && !component->isDoomed())
            guarded([&] { (component->*step)(); });
    }
}

void World::runLayout() {
    runFirstFrames();
    arrangeTree(*root_);
}

void World::arrangeTree(Node& node) {
    // Children come first, so a component arranges its node after everything below it has been
    // arranged. The size is read anew each time, since arranging may change the lists.
    for (std::size_t i = 0; i < node.children_.size(); ++i) {
        if (node.children_[i]->isActiveInTree()) arrangeTree(*node.children_[i]);
    }
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& component = *node.components_[i];
        if (!component.isLive()) continue;
        guarded([&] {
            component.arrange();
            component.noticeSize();
        });
    }
}

void World::runDestructions() {
    doomExpired();
    // Last words may doom more, so nothing is freed until everybody has had theirs.
    std::size_t nodesDone = 0;
    std::size_t componentsDone = 0;
    // Both lists may grow while `finish` runs, hence the indices and the outer loop: last words of
    // a node can doom a component after the component list was done.
    while (nodesDone < doomedNodes_.size() || componentsDone < doomedComponents_.size()) {
        while (componentsDone < doomedComponents_.size()) doomedComponents_[componentsDone++]->finish();
        while (nodesDone < doomedNodes_.size()) finishTree(*doomedNodes_[nodesDone++]);
    }
    // Components go before nodes, while the node that owns them still exists.
    for (Component* component : std::exchange(doomedComponents_, {})) {
        std::erase_if(component->node_->components_,
                      [&](const auto& owned) { return owned.get() == component; });
    }
    for (Node* node : std::exchange(doomedNodes_, {})) {
        // When a parent and its child are both doomed, the child goes with the parent and its
        // `Ref` reads as null here.
        if (!node) continue;
        finishTree(*node);  // Whatever those last words added to it.
        node->detach();
    }
    compactLive();
}

void World::doomExpired() {
    std::erase_if(timedDestructions_, [](const TimedDestruction& timed) {
        if (timed.node && gameTime().now() >= timed.deadline) timed.node->destroy();
        // Drops the entry once its node is gone or doomed, be it by this timer or otherwise.
        return !timed.node || timed.node->doomed_;
    });
}

void World::finishTree(Node& node) {
    for (Node* below : node.subtree(Search::IncludeInactive)) {
        for (std::size_t i = 0; i < below->components_.size(); ++i) below->components_[i]->finish();
    }
}

void World::compactLive() {
    if (std::erase(live_, nullptr) == 0) return;
    // Closing gaps shifts the rest: [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
}

void World::runSceneLoad() {
    if (!pendingScene_) return;
    // A copy, because `pendingScene_` is reset before the name is last used.
    const std::string name = *pendingScene_;
    // A dying node may leave a new one behind, which belongs to the old scene too.
    for (bool cleared = false; !cleared; runDestructions()) {
        cleared = true;
        for (Node* node : root_->children()) {
            if (node->keptAcrossScenes_) continue;
            node->destroy();
            cleared = false;
        }
    }
    pendingScene_.reset();  // Only now: a scene that is being replaced has no say in what follows it.
    sceneName_ = name;
    ++sceneLoads_;

    // Built apart from the live tree, so that nothing comes to life before the builder returns. It
    // borrows the root's size for builders that lay out by it.
    Node staging("");
    staging.setSize(root_->size());
    guarded([&] { scenes_.at(name)(staging); });
    for (Node* node : staging.children()) root_->adopt(node->detach());
    root_->refreshTree();
}

void World::notifyPaused(bool paused) {
    for (Component* component : findAll<Component>()) guarded([&] { component->whenAppPaused(paused); });
}

void World::shutDown() {
    for (Component* component : findAll<Component>()) guarded([&] { component->whenAppQuits(); });
    // Repeated, because last words may add new top-level nodes.
    while (root_->childCount() > 0) {
        for (Node* node : root_->children()) node->destroy();
        runDestructions();
    }
}

void World::enlist(Component& component) {
    component.liveIndex_ = live_.size();
    live_.push_back(&component);
    if (!component.started_) awaitingFirstFrame_.emplace_back(component);
}

void World::delist(Component& component) {
    // Leaves a null instead of erasing, which would shift the indices of the others and upset a
    // running step.
    live_[std::exchange(component.liveIndex_, Component::kNotLive)] = nullptr;
}

void World::destroyLater(Node& node, float delay) {
    // With a delay of 0 the node is due at the next `runDestructions`.
    timedDestructions_.push_back({node, gameTime().now() + delay});
}
