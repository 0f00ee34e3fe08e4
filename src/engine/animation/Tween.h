#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

/// What a tween does at its end: stop, start again, or run back and forth.
enum class LoopType { none, loop, pingPong };

/// Written in place: `tween::moveTo(node, target, {.speed = 120, .onComplete = [this] { arrive(); }})`.
/// The callbacks end with the tween's node, so they may capture the components of that node.
struct TweenOptions {
    /// Seconds for one pass.
    float duration = 1;
    /// Above 0 this decides the duration instead: units a second.
    float speed = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::none;
    TimeBase timeBase = TimeBase::Scaled;
    /// After each frame's change.
    std::function<void()> onStep;
    /// After the last step of a tween that does not loop; not when it is stopped.
    std::function<void()> onComplete;
};

/// One running change, made by the functions below. It removes itself at its end; `remove` stops it where it
/// is. It waits while its node is inactive.
class Tween : public Component {
protected:
    explicit Tween(TweenOptions options) : options_(std::move(options)) {}

    /// When the delay is over: notes where the change starts, and returns how far it goes.
    virtual float begin() = 0;
    /// `progress` runs from 0 to 1, and beyond where the ease overshoots.
    virtual void apply(float progress) = 0;

private:
    void update() final;
    /// Keeps a looping time within one round, and returns the fraction of the way that it stands for.
    float wrapTime();

    TweenOptions options_;
    float elapsed_ = 0;
    bool begun_ = false;
};

namespace tween {

Tween& moveTo(Node& node, Vec2 worldPosition, TweenOptions options);
Tween& scaleTo(Node& node, Vec2 scale, TweenOptions options);
/// Jitters the node by up to `amount` each way, dying down, and leaves it in its place however it ends. It
/// takes over from a shake that is running.
Tween& shake(Node& node, Vec2 amount, TweenOptions options);
/// Hands `onValue` each frame's number.
Tween& number(Node& owner, float from, float to, std::function<void(float)> onValue, TweenOptions options);
/// Moves along a smooth curve from the first of the points through all the others. Each section gets time in
/// proportion to its straight length, and a `speed` is measured along those lengths.
Tween& path(Node& node, const std::vector<Vec2>& worldPoints, TweenOptions options);

/// Stops the tweens of this node, not those of its children.
void stopAll(Node& node);

}  // namespace tween
