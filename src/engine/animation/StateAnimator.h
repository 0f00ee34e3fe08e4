#pragma once

#include <set>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

/// A state machine of clips, which rules steer through named parameters without knowing its states.
///
///     node.add<StateAnimator>(TimeBase::Real)
///         .state("opening", open).state("idle", breathe).state("closing", close)
///         .after("opening", "idle")
///         .when(StateAnimator::kAny, "closing", "show", false)
///         .when("closing", "opening", "show", true);
///
/// Each time it is enabled it starts from the first state, and follows the transitions that hold by the time
/// that frame is drawn. Parameters may be set at any time, also in a template.
class StateAnimator : public Component {
public:
    /// As the start of a transition: every state. Only a trigger leads from a state back into itself.
    static constexpr const char* kAny = "*";

    explicit StateAnimator(TimeBase timeBase = TimeBase::Scaled) : timeBase(timeBase) {}

    TimeBase timeBase;

    /// Without a clip, the state leaves the nodes as they are.
    StateAnimator& state(const std::string& name, SharedClip clip = {});

    // Transitions, tried in the order of their adding. The pose glides into the new state for `blend`
    // seconds.

    /// While a boolean parameter has that value.
    StateAnimator& when(std::string from, std::string to, std::string parameter, bool value, float blend = 0);
    /// When the trigger is set, which this uses up.
    StateAnimator& onTrigger(std::string from, std::string to, std::string trigger, float blend = 0);
    /// At the end of the clip of `from`.
    StateAnimator& after(std::string from, std::string to, float blend = 0);

    /// A boolean parameter is false until it is set.
    void set(const std::string& parameter, bool value);
    bool get(const std::string& parameter) const { return raised_.contains(parameter); }
    /// Stays set until a transition uses it or the animator is disabled.
    void trigger(const std::string& name) { triggers_.insert(name); }

    const std::string& currentState() const { return current_; }

    using Component::get;

private:
    struct Transition {
        enum class Cause { IsTrue, IsFalse, Trigger, End };

        std::string from;
        std::string to;
        Cause cause;
        std::string parameter;
        float blend;
    };

    void whenEnabled() override { awaitsFirstPose_ = true; }
    void whenDisabled() override { triggers_.clear(); }
    void animate() override;
    void arrange() override;

    void enterFirstState();
    void followTransitions(bool blending);
    bool isDue(const Transition& transition) const;
    /// False once a clip event has switched it off, or off and on again.
    bool isRunning() const { return isLive() && !awaitsFirstPose_; }

    ClipPlayer player_;
    std::vector<Transition> transitions_;
    std::set<std::string> raised_;
    std::set<std::string> triggers_;
    std::string entry_;
    std::string current_;
    bool awaitsFirstPose_ = false;
};
