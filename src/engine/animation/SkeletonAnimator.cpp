/*
 * Keeps a list of entries for each track, the front one playing in a shared clip player with the
 * track's number as its layer. An animation step advances the player first, then compares pass
 * counts to find what came to an end, and starts what is queued behind it. Events are only noted
 * on the way and raised last, when the walk over the tracks is over.
 */
#include "engine/animation/SkeletonAnimator.h"

SkeletonAnimator& SkeletonAnimator::addClip(const std::string& name, SharedClip clip) {
    player_.addClip(name, std::move(clip));
    return *this;
}

float SkeletonAnimator::animationLength(std::string_view name) const {
    const AnimationState* state = player_.findState(name);
    return state ? state->length() : 0;
}

void SkeletonAnimator::setAnimation(int track, const std::string& name, bool loop) {
    if (!player_.findState(name)) return reportFault("Missing animation \"{}\"", name);
    auto& entries = tracks_[track].entries;
    // Noted before the entries are overwritten, and also when the same name is set again, which
    // gives `onEnd` and then `onStart`.
    if (!entries.empty()) notices_.push_back({&SkeletonAnimator::onEnd, entries.front().name});
    entries = {{name, loop}};
    startFirstEntry(track);
}

void SkeletonAnimator::queueAnimation(int track, const std::string& name, bool loop) {
    auto& entries = tracks_[track].entries;
    // An unknown name goes the same way: the fault is reported there, and the queue stays as it
    // was.
    if (entries.empty() || !player_.findState(name)) return setAnimation(track, name, loop);
    entries.push_back({name, loop});
}

std::string SkeletonAnimator::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.entries.empty() ? "" : found->second.entries.front().name;
}

void SkeletonAnimator::animate() {
    awaitsFirstPose_ = false;
    player_.advance(node(), timeScale * gameTime().delta(UseTimeScale ? TimeBase::Scaled : TimeBase::Real));
    for (const auto& [index, track] : tracks_) {
        if (!track.entries.empty()) noticeCompletion(index);
    }
    raiseNotices();
}

// Enabled too late in the frame to be animated, it must still not be drawn unposed.
void SkeletonAnimator::arrange() {
    if (std::exchange(awaitsFirstPose_, false)) player_.pose(node());
}

void SkeletonAnimator::startFirstEntry(int index) {
    Track& track = tracks_[index];
    const Entry& entry = track.entries.front();
    AnimationState& state = player_.state(entry.name);
    // A looped clip runs back and forth only if it is ping-pong itself; unlooped, even that one
    // plays once.
    const Wrap repeating = state.clip()->wrap() == Wrap::PingPong ? Wrap::PingPong : Wrap::Loop;
    state.wrap = entry.loop ? repeating : Wrap::Once;
    state.layer = index;
    player_.restart(entry.name, blendTime);
    track.passesSeen = 0;
    notices_.push_back({&SkeletonAnimator::onStart, entry.name});
}

void SkeletonAnimator::noticeCompletion(int index) {
    Track& track = tracks_[index];
    const Entry& entry = track.entries.front();
    AnimationState& state = player_.state(entry.name);
    const int passes = state.passes();
    // Stores the new count while comparing it with the old, so a long frame that takes it from 2
    // to 4 gives one `onComplete`, not two.
    if (passes == std::exchange(track.passesSeen, passes)) return;
    notices_.push_back({&SkeletonAnimator::onComplete, entry.name});
    // A looped entry stays only while nothing waits behind it.
    if (entry.loop && track.entries.size() == 1) return;

    if (state.wrap == Wrap::Loop) {
        // It has come round to its start already, but what the next one leaves alone is to stay as it ended.
        state.time = state.length();
        player_.pose(node());
    }
    notices_.push_back({&SkeletonAnimator::onEnd, entry.name});
    // Ends what `entry` refers to, so the notices above must have copied its name by now.
    track.entries.erase(track.entries.begin());
    if (!track.entries.empty()) startFirstEntry(index);
}

void SkeletonAnimator::raiseNotices() {
    // The list is taken out whole first, since a handler may set an animation and so add notices;
    // those wait for the next step.
    for (const Notice& notice : std::exchange(notices_, {})) (this->*notice.event)(notice.name);
}
