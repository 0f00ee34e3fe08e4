#include "engine/animation/StateAnimator.h"

StateAnimator& StateAnimator::state(const std::string& name, SharedClip clip) {
    if (entry_.empty()) entry_ = name;
    player_.addClip(name, std::move(clip));
    return *this;
}

StateAnimator& StateAnimator::when(std::string from, std::string to, std::string parameter, bool value,
                                   float blend) {
    const auto cause = value ? Transition::Cause::IsTrue : Transition::Cause::IsFalse;
    transitions_.push_back({std::move(from), std::move(to), cause, std::move(parameter), blend});
    return *this;
}

StateAnimator& StateAnimator::onTrigger(std::string from, std::string to, std::string trigger, float blend) {
    transitions_.push_back(
        {std::move(from), std::move(to), Transition::Cause::Trigger, std::move(trigger), blend});
    return *this;
}

StateAnimator& StateAnimator::after(std::string from, std::string to, float blend) {
    transitions_.push_back({std::move(from), std::move(to), Transition::Cause::End, {}, blend});
    return *this;
}

void StateAnimator::set(const std::string& parameter, bool value) {
    if (value) {
        raised_.insert(parameter);
    } else {
        raised_.erase(parameter);
    }
}

void StateAnimator::animate() {
    if (awaitsFirstPose_) return enterFirstState();
    followTransitions(/*blending=*/true);
    if (isRunning()) player_.advance(node(), gameTime().delta(timeBase));
}

// Enabled too late in the frame to be animated, it must still not be drawn unposed.
void StateAnimator::arrange() {
    if (awaitsFirstPose_) enterFirstState();
}

void StateAnimator::enterFirstState() {
    awaitsFirstPose_ = false;
    if (entry_.empty()) return;
    current_ = entry_;
    player_.restart(current_, 0);
    // The entry state neither poses nor calls its events when a parameter leads straight out of it.
    followTransitions(/*blending=*/false);
    if (isRunning()) player_.advance(node(), 0);
}

void StateAnimator::followTransitions(bool blending) {
    // Several may hold at once, but a ring of them must not hang the frame.
    for (std::size_t taken = 0; taken < transitions_.size() && isRunning(); ++taken) {
        const auto due = std::ranges::find_if(transitions_, [this](const auto& each) { return isDue(each); });
        if (due == transitions_.end()) return;
        if (due->cause == Transition::Cause::Trigger) triggers_.erase(due->parameter);
        current_ = due->to;
        player_.restart(current_, blending ? due->blend : 0);
        // Even a state that is only passed through calls the events at its start.
        player_.advance(node(), 0);
    }
}

bool StateAnimator::isDue(const Transition& transition) const {
    using Cause = Transition::Cause;
    const bool fromAny =
        transition.from == kAny && (transition.to != current_ || transition.cause == Cause::Trigger);
    if (!fromAny && transition.from != current_) return false;
    switch (transition.cause) {
        case Cause::IsTrue: return get(transition.parameter);
        case Cause::IsFalse: return !get(transition.parameter);
        case Cause::Trigger: return triggers_.contains(transition.parameter);
        case Cause::End: break;
    }
    const AnimationState* playing = player_.findState(current_);
    return playing && playing->passes() > 0;
}
