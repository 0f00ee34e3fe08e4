#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/Stack.h"

/// Slides a child along one axis behind its node's rectangle, by drag or wheel, with inertia and springy
/// ends, in real time. The node needs a graphic that takes touches, and usually a `Mask`.
class ScrollView : public Component, public PointerListener {
public:
    explicit ScrollView(Axis axis) : axis(axis) {}

    Axis axis;
    Ref<Node> content;
    /// Of the content, in units a second along the axis.
    float velocity = 0;
    bool inertia = true;
    /// It has no ends to spring back from: for content that wraps round.
    bool endless = false;
    /// Raised with the normalised position whenever the content has moved.
    Event<float> onScrolled;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    /// How much of the content shows at once, 0 to 1.
    float visibleFraction() const;
    bool isDragging() const { return finger_.has_value(); }
    /// Glides on by about this far towards the right or bottom end; back when negative.
    void glideBy(float distance);

    bool wantsPresses() const override { return true; }
    bool wantsDrags() const override { return true; }
    bool wantsWheel() const override { return true; }

private:
    void whenDisabled() override;
    void lateUpdate() override;
    void pointerDown(const Pointer&) override { velocity = 0; }
    void dragBegan(const Pointer& pointer) override;
    void dragged(const Pointer& pointer) override;
    void dragEnded(const Pointer& pointer) override;
    void wheelTurned(float notches) override;

    int along() const { return static_cast<int>(axis); }
    /// How much of the content is hidden at its left or bottom end: 0 to `range`, more or less when pulled.
    float offset() const;
    void setOffset(float hidden);
    float range() const;
    float overshootOf(float hidden) const;
    void coast(float seconds);

    std::optional<int> finger_;
    float offsetAtGrab_ = 0;
    float fingerAtGrab_ = 0;
    float lastOffset_ = kNotANumber;
};
