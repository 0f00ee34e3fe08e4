/*
 * Scrolls by moving `content`, whose position is the source of the offset. During a drag the
 * offset follows the finger's travel since the grab, with resistance past the ends; otherwise
 * `coast` applies `velocity` and springs back any overshoot. `lateUpdate` links the two by
 * measuring the drag's speed, which the glide then starts from.
 */
#include "engine/ui/ScrollView.h"

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;

// The share of a pull past an end that shows: 100 units too far move the content 35 beyond.
constexpr float kPullBeyondEnd = 0.35f;
constexpr float kRestingSpeed = 2;
constexpr float kRestingOvershoot = 0.05f;
constexpr float kUnitsPerNotch = 90;

}  // namespace

float ScrollView::normalizedPosition() const {
    if (range() > 0) return offset() / range();
    return axis == Axis::Vertical ? 1 : 0;
}

void ScrollView::setNormalizedPosition(float position) {
    velocity = 0;
    setOffset(position * range());
}

float ScrollView::visibleFraction() const {
    return range() > 0 ? node().size()[along()] / content->size()[along()] : 1;
}

void ScrollView::glideBy(float distance) {
    // A speed that decays at rate f covers speed / f in all, so 90 units need an extra 360 a
    // second. Showing more on the right means moving the content left, hence the sign.
    velocity += distance * kFriction * (axis == Axis::Horizontal ? -1.f : 1.f);
}

void ScrollView::whenDisabled() {
    finger_.reset();
    velocity = 0;
}

void ScrollView::lateUpdate() {
    const float seconds = gameTime().realDelta();
    if (seconds <= 0) return;
    if (!isDragging()) {
        coast(seconds);
    } else if (inertia && !std::isnan(lastOffset_)) {
        // Blends in the newest speed to even out jitter; a frame of 0.05 seconds or more replaces
        // the old value outright.
        velocity = mix(velocity, (lastOffset_ - offset()) / seconds, clamp01(kVelocitySmoothing * seconds));
    }
    // `lastOffset_` starts as not-a-number, which equals nothing, so the first pass raises
    // `onScrolled` too.
    if (lastOffset_ == offset()) return;
    lastOffset_ = offset();
    onScrolled(normalizedPosition());
}

void ScrollView::dragBegan(const Pointer& pointer) {
    finger_ = pointer.finger;
    offsetAtGrab_ = offset();
    // Taken from before the step that began the drag; the router calls `dragged` next with the
    // same pointer, which then applies that step.
    fingerAtGrab_ = node().toLocal(pointer.position - pointer.delta)[along()];
    velocity = 0;
}

void ScrollView::dragged(const Pointer& pointer) {
    if (finger_ != pointer.finger) return;
    const float wanted = offsetAtGrab_ + fingerAtGrab_ - node().toLocal(pointer.position)[along()];
    setOffset(wanted - overshootOf(wanted) * (1 - kPullBeyondEnd));
}

void ScrollView::dragEnded(const Pointer& pointer) {
    if (finger_ == pointer.finger) finger_.reset();
}

void ScrollView::wheelTurned(float notches) {
    glideBy(-notches * kUnitsPerNotch);
}

float ScrollView::offset() const {
    // Content shorter than the view rests at the top or on the left.
    const float slack = axis == Axis::Vertical ? std::max(0.f, (node().size() - content->size()).y) : 0;
    return (node().rect().min - content->position() - content->rect().min)[along()] + slack;
}

void ScrollView::setOffset(float hidden) {
    Vec2 position = content->position();
    // Only the difference is applied: a higher position hides less, so the offset falls as the
    // position rises.
    position[along()] += offset() - hidden;
    content->setPosition(position);
}

float ScrollView::range() const {
    return std::max(0.f, (content->size() - node().size())[along()]);
}

float ScrollView::overshootOf(float hidden) const {
    return endless ? 0 : hidden - std::clamp(hidden, 0.f, range());
}

void ScrollView::coast(float seconds) {
    const float overshoot = overshootOf(offset());
    if (velocity == 0 && overshoot == 0) return;

    // Decay alone would not quite reach the end, so a tiny overshoot is removed at once. At 60
    // frames a second a larger one loses about a fifth per frame.
    const float pulledBack =
        std::abs(overshoot) < kRestingOvershoot ? 1 : 1 - std::exp(-kSpringBack * seconds);
    setOffset(offset() - velocity * seconds - overshoot * pulledBack);
    velocity *= std::exp(-(overshoot == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
}
