#include "engine/draw/KeptPictures.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

/// A page of about the window's size leaves room for what a screen keeps, with what packing leaves between.
constexpr float kPagePerWindowSide = 0.8f;
constexpr int kSmallestPage = 256;
constexpr int kLargestPage = 2048;
/// A widget that turned or grew is painted as it is once it has stood still for this many frames.
constexpr int kSettledFrames = 10;
/// Frames further apart follow no motion.
constexpr double kLongestFrame = 0.05;
/// A page that filled up is started afresh no sooner than this, so that a screen that keeps more than fits
/// does not paint every picture again in every frame.
constexpr std::uint64_t kFramesBetweenPages = 120;

bool isTurnedOrScaledFrom(const Affine& now, const Affine& before) {
    return now.xAxis != before.xAxis || now.yAxis != before.yAxis;
}

int pageSideFor(Vec2 window) {
    const float side = std::max({window.x, window.y, 1.f}) * kPagePerWindowSide;
    const auto rounded = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(side))));
    return std::clamp(rounded, kSmallestPage, kLargestPage);
}

}  // namespace

void KeptPictures::beginFrame(Vec2 windowPixels, double now) {
    ++frame_;
    now_ = now;
    const bool refill = full_ && frame_ >= lastFresh_ + kFramesBetweenPages;
    if (windowPixels != window_ || refill) {
        window_ = windowPixels;
        page_ = AtlasPage::target(pageSideFor(windowPixels));
        ++generation_;
        lastFresh_ = frame_;
        full_ = false;
    }
    restart();
}

void KeptPictures::restart() {
    changes_.clear();
    cleared_.clear();
    decided_.clear();
}

DrawList& KeptPictures::scratch() {
    scratch_.clear(window_);
    return scratch_;
}

int KeptPictures::stillFrames(const Kept& kept, const Affine& placed) {
    const Kept::Picture& was = kept.picture;
    // What first shows is taken to stand as it is.
    if (was.painted == 0) return kSettledFrames;
    return isTurnedOrScaledFrom(placed, was.placed) ? 0 : was.stillFrames + 1;
}

bool KeptPictures::paintsUpright(const Kept& kept, const Affine& placed) const {
    const Kept::Picture& was = kept.picture;
    // Frames far apart, as where the game is drawn only now and then, tell of no motion.
    if (now_ - was.paintedAt > kLongestFrame) return false;
    // A single change is painted as it stands.
    const int still = stillFrames(kept, placed);
    return (still == 0 && was.stillFrames == 0) || (was.upright && still < kSettledFrames);
}

std::optional<Rect> KeptPictures::keep(Kept& kept, const Affine& placed, Vec2 size, const DrawList& list) {
    Kept::Picture next = kept.picture;
    next.upright = paintsUpright(kept, placed);
    next.paintedAt = now_;
    next.stillFrames = stillFrames(kept, placed);
    next.placed = placed;
    const std::uint64_t painted = list.fingerprint();
    const bool changed = painted != next.painted;
    const bool changing = changed && next.changedLastFrame;
    next.painted = painted;
    next.changedLastFrame = changed;

    std::optional<Rect> shown;
    if (!changing) {
        // A place never painted on is clear: the page is cleared when it is made.
        bool isClear = false;
        if (next.generation != generation_ || next.place.size() != size) {
            next.shown = 0;
            if (const std::optional<Rect> room = place(size)) {
                next.place = *room;
                next.generation = generation_;
                isClear = true;
            }
        }
        if (next.generation == generation_ && next.place.size() == size) {
            if (next.shown != painted) {
                addChange(list, next.place.min);
                if (!isClear) cleared_.push_back(next.place.grown(1));
            }
            next.shown = painted;
            shown = next.place;
        }
    }
    decided_.emplace_back(&kept, next);
    return shown;
}

void KeptPictures::endFrame() {
    for (const auto& [kept, picture] : decided_) static_cast<Kept::Picture&>(kept->picture) = picture;
    decided_.clear();
}

std::optional<Rect> KeptPictures::place(Vec2 size) {
    // A clear pixel all round, so that a picture drawn filtered never reads its neighbour.
    const std::optional<Vec2> corner =
        page_.reserve(static_cast<int>(size.x) + 2, static_cast<int>(size.y) + 2);
    if (!corner) {
        full_ = true;
        return std::nullopt;
    }
    return Rect{*corner + Vec2{1, 1}, *corner + Vec2{1, 1} + size};
}

void KeptPictures::addChange(const DrawList& list, Vec2 at) {
    std::size_t slot = 0;
    for (const DrawList::Batch& from : list.batches()) {
        const auto drawsAlike = [&from](const Change& change) {
            return change.page == from.page && change.sampling == from.sampling;
        };
        while (slot < changes_.size() && !drawsAlike(changes_[slot])) ++slot;
        // What is opaque is painted the same blended, and so joins the rest.
        if (slot == changes_.size()) changes_.push_back({from.page, from.sampling, {}, {}});
        Change& into = changes_[slot++];
        const int offset = static_cast<int>(into.vertices.size());
        for (const int index : from.indices) into.indices.push_back(index + offset);
        for (DrawList::Vertex vertex : from.vertices) {
            vertex.position += at;
            into.vertices.push_back(vertex);
        }
    }
}
