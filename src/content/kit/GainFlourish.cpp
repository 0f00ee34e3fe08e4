/*
 * Watches a number's text and, when it rises, restarts one clock, `sinceGain_`. The update derives
 * the emblem's bump from that clock and the drawing derives the place of each flying piece, so
 * neither keeps other state.
 */
#include "content/kit/GainFlourish.h"

#include "engine/animation/Ease.h"
#include "engine/draw/Painter.h"

namespace kit {
namespace {

constexpr int kPieces = 8;
constexpr float kPieceGap = 0.05f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kBumpSeconds = kPieces * kPieceGap;
constexpr float kBump = 0.15f;
constexpr float kPieceSize = 26;
constexpr float kArcWidth = 150;

/// For plain decimal digits.
bool isGreater(const std::string& a, const std::string& b) {
    // The longer string wins, then the alphabetical order decides: "100" beats "99" by length,
    // "250" beats "199" by its first digit. Leading zeros would break this.
    return std::pair(a.size(), a) > std::pair(b.size(), b);
}

}  // namespace

void GainFlourish::whenEnabled() {
    // An empty `shown_` keeps the first text after enabling from counting as a gain, and an
    // infinite clock means nothing is in flight.
    shown_.clear();
    sinceGain_ = kInfinity;
}

void GainFlourish::lateUpdate() {
    sinceGain_ += gameTime().realDelta();
    if (shown_ != number_->text) {
        // A number that counts up over many frames starts one flourish, not one per frame: the
        // next can start only after 0.8 s.
        const bool isIdle = sinceGain_ > kFlightSeconds + kBumpSeconds;
        if (isIdle && !shown_.empty() && isGreater(number_->text, shown_)) sinceGain_ = 0;
        shown_ = number_->text;
    }
    // With a sprite, the swell waits 0.4 s for the first piece to land.
    const float bumping = clamp01((sinceGain_ - (flying ? kFlightSeconds : 0)) / kBumpSeconds);
    node().setScale(bumping < 1 ? 1 + kBump * std::sin(kPi * bumping) : 1);
}

void GainFlourish::draw(Painter& painter) const {
    if (!flying) return;
    painter.transform = painter.view;
    const Vec2 goal = node().worldPosition();
    for (int piece = 0; piece < kPieces; ++piece) {
        // Piece 3 flies from 0.15 s to 0.55 s.
        const float progress = (sinceGain_ - kPieceGap * static_cast<float>(piece)) / kFlightSeconds;
        if (progress <= 0 || progress >= 1) continue;
        // Each piece swings out in a direction of its own before it heads for the counter.
        const Vec2 swing = Vec2::fromAngle(137.5f * static_cast<float>(piece)) * kArcWidth;
        const float t = eased(Ease::InSine, progress);
        const float size = kPieceSize * clamp01(progress * 6);
        painter.sprite(flying, Rect::around(mix(swing * t, mix(swing, goal, t), t), {size, size}), color);
    }
}

}  // namespace kit
