#include "engine/effects/Trail.h"

#include "engine/draw/Painter.h"

namespace {

/// Marks that lie closer than this would make the band's edges jagged.
constexpr float kLeastStep = 2;

}  // namespace

float Trail::length() const {
    float total = 0;
    for (std::size_t i = 1; i < marks_.size(); ++i)
        total += distance(marks_[i - 1].position, marks_[i].position);
    return total;
}

void Trail::draw(Painter& painter) const {
    if (marks_.size() < 2) return;
    // A young trail tapers over what there is of it, instead of ending bluntly.
    const float oldest = marks_.front().age;
    const float scale = std::abs(node().worldScale().y);
    std::vector<RibbonPoint> points;
    points.reserve(marks_.size());
    for (const Mark& mark : marks_) {
        const float life = mark.age / oldest;
        points.push_back({mark.position, width * scale * widthOverLife.evaluate(life),
                          color * colorOverLife.evaluate(life)});
    }
    const Affine nodeSpace = std::exchange(painter.transform, painter.view);
    painter.ribbon(points);
    painter.transform = nodeSpace;
}

void Trail::lateUpdate() {
    const float seconds = gameTime().delta(timeBase);
    if (seconds == 0) return;
    for (Mark& mark : marks_) mark.age += seconds;
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age > lifetime; });

    const Vec2 here = node().worldPosition();
    if (marks_.empty() || distance(marks_.back().position, here) >= kLeastStep) marks_.push_back({here});
}
