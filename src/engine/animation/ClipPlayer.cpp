/*
 * Runs named clip states and turns them into one pose per frame. Starting a state goes through
 * `takeLayer`, which clears the other playing states from its layer, while `release` ends one;
 * both can begin a glide in the shared `pose_`. Names wait in `queue_` until their layer is free.
 * A frame moves the states on, poses the tree, ends finished states, starts queued ones and calls
 * the clip events last.
 */
#include "engine/animation/ClipPlayer.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

AnimationState& ClipPlayer::addClip(const std::string& name, SharedClip clip) {
    return states_.insert_or_assign(name, AnimationState(std::move(clip))).first->second;
}

void ClipPlayer::removeClip(std::string_view name) {
    // Stopping first also clears the name from the queue. Queued names must have a state, because
    // `state()` throws for one that is missing.
    stop(name);
    if (const auto found = states_.find(name); found != states_.end()) states_.erase(found);
}

AnimationState* ClipPlayer::findState(std::string_view name) {
    const auto found = states_.find(name);
    return found == states_.end() ? nullptr : &found->second;
}

const AnimationState* ClipPlayer::findState(std::string_view name) const {
    const auto found = states_.find(name);
    return found == states_.end() ? nullptr : &found->second;
}

AnimationState& ClipPlayer::state(std::string_view name) {
    AnimationState* found = findState(name);
    if (!found) throw std::out_of_range(fmt::format("Missing animation \"{}\"", name));
    return *found;
}

std::vector<AnimationState*> ClipPlayer::states() {
    std::vector<AnimationState*> all;
    all.reserve(states_.size());
    for (auto& [name, state] : states_) all.push_back(&state);
    return all;
}

void ClipPlayer::crossFade(std::string_view name, float seconds) {
    AnimationState* next = findState(name);
    if (!next) return;
    std::erase_if(queue_, [&](const std::string& queued) { return state(queued).layer == next->layer; });
    takeLayer(*next, seconds);
}

void ClipPlayer::restart(std::string_view name, float blendSeconds) {
    // Without this, `takeLayer` would leave a state that is already playing to run on from its
    // present time.
    if (AnimationState* next = findState(name)) next->stop();
    crossFade(name, blendSeconds);
}

void ClipPlayer::queue(std::string_view name) {
    if (!findState(name)) return;
    queue_.emplace_back(name);
    startQueued();
}

void ClipPlayer::stop(std::string_view name) {
    if (AnimationState* found = findState(name)) release(*found);
    std::erase(queue_, name);
}

void ClipPlayer::stopAll() {
    for (auto& [name, state] : states_) release(state);
    queue_.clear();
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const AnimationState* found = findState(name);
    return found && found->isPlaying();
}

bool ClipPlayer::isPlaying() const {
    return std::ranges::any_of(states_, [](const auto& named) { return named.second.isPlaying(); });
}

void ClipPlayer::advance(Node& root, float seconds) {
    // A layer may have become free since the last frame, for example through `stop`, so what waits
    // for it can still be posed in this one.
    startQueued();
    std::vector<AnimationState::DueEvent> due;
    for (auto& [name, state] : states_) {
        if (state.isPlaying()) state.advance(seconds, due);
    }
    pose_.advanceBlend(seconds);
    pose(root);
    // Finished states end after the posing, so that their last pose is shown. A queued successor
    // started here is first posed by the next call.
    stopFinished();
    startQueued();

    // The longest passed event comes first, whichever state it belongs to; events of equal age
    // keep the order in which they were collected.
    std::ranges::stable_sort(due, std::greater(), &AnimationState::DueEvent::secondsAgo);
    for (const auto& event : due) {
        // Callbacks may start, stop or remove states, which is why they run after the loops over
        // `states_`. One of them may also doom the root, and then the rest are dropped.
        if (!root.isDoomed()) guarded([&] { event.callback(root); });
    }
}

void ClipPlayer::pose(Node& root) {
    // Shared by all players to spare an allocation a frame; no game code runs while it is in use.
    static std::vector<AnimationState*> playing;
    playing.clear();
    for (auto& [name, state] : states_) {
        if (state.isPlaying() && state.weight > 0) playing.push_back(&state);
    }
    // Higher layers must come first and each layer in one run, since `Pose` closes a layer's share
    // as soon as a different layer contributes.
    std::ranges::sort(playing, std::greater(), &AnimationState::layer);
    for (AnimationState* state : playing) contribute(*state);
    pose_.apply(root);
}

void ClipPlayer::contribute(AnimationState& state) {
    const auto& tracks = state.clip()->tracks();
    const float time = state.poseTime();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationClip::Track& track = tracks[i];
        // Channels are looked up once per track, in track order, on the state's first posing. A
        // replaced clip gets a new state and so an empty list.
        if (i == state.channels_.size()) state.channels_.push_back(pose_.channelOf(track));
        pose_.contribute(state.channels_[i], track.curve.evaluate(time), track.fromRest, state.layer,
                         state.weight);
    }
}

void ClipPlayer::takeLayer(AnimationState& next, float blendSeconds) {
    for (auto& [name, state] : states_) {
        if (&state != &next && state.isPlaying() && state.layer == next.layer) release(state);
    }
    if (next.isPlaying()) return;
    next.start();
    // This comes after the releases and overrides the glide they began: with a `blendTime` of 0.3,
    // a `crossFade` of 0 seconds to a stopped state still cuts at once.
    pose_.beginBlend(blendSeconds);
}

void ClipPlayer::release(AnimationState& state) {
    if (state.isPlaying() && blendTime > 0) pose_.beginBlend(blendTime);
    state.stop();
}

void ClipPlayer::stopFinished() {
    for (auto& [name, state] : states_) {
        if (state.isPlaying() && state.wrap == Wrap::Once && state.passes() > 0) release(state);
    }
}

void ClipPlayer::startQueued() {
    for (auto queued = queue_.begin(); queued != queue_.end();) {
        AnimationState& next = state(*queued);
        if (isLayerBusy(next.layer)) {
            ++queued;
            continue;
        }
        queued = queue_.erase(queued);
        next.time = 0;
        // The layer is now busy, so later names on it wait: with A and B queued on layer 0 and C
        // on layer 1, A and C start and B stays. `crossFade` would erase from `queue_` during this
        // loop.
        takeLayer(next, blendTime);
    }
}

bool ClipPlayer::isLayerBusy(int layer) const {
    return std::ranges::any_of(states_, [layer](const auto& named) {
        return named.second.isPlaying() && named.second.layer == layer;
    });
}
