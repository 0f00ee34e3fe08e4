#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/AtlasPage.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Canvas.h"

/// The pictures of kept widgets, on one page that the graphics device paints. A widget is painted into a list
/// of its own in every frame; where that paints what its picture shows, the picture is drawn in its place,
/// and where it changed, the picture is painted anew first.
class KeptPictures {
public:
    /// Pictures to paint on the page that draw alike, blended, with triangles of their own.
    struct Change {
        AtlasPage* page;
        Sampling sampling;
        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;

        DrawList::Batch batch() const {
            return {.page = page,
                    .blended = true,
                    .sampling = sampling,
                    .vertices = vertices,
                    .indices = indices};
        }
    };

    /// Starts a frame for a window of that many pixels, at `now` seconds of the game's real time.
    void beginFrame(Vec2 windowPixels, double now);
    /// Forgets what was decided since `beginFrame`: the frame is painted again.
    void restart();
    /// The list to paint a widget into, cleared for the window.
    DrawList& scratch();
    /// Whether a widget so `placed` is painted upright at its own size and its picture turned and scaled
    /// instead: while it turns or grows from frame to frame, and for a moment after.
    bool paintsUpright(const Kept& kept, const Affine& placed) const;
    /// Where on the page the widget's picture lies, `size` pixels large, painted into `list` from the
    /// picture's top-left corner: painted anew if that changed. None where what is painted changes frame
    /// after frame, or finds no room: the widget is then painted as it is.
    std::optional<Rect> keep(Kept& kept, const Affine& placed, Vec2 size, const DrawList& list);
    /// Makes the frame's decisions the widgets' own.
    void endFrame();

    AtlasPage& page() { return page_; }
    /// What must be painted on the page before the frame, with premultiplied alpha, once the places that
    /// held other pictures are cleared.
    std::span<const Change> changes() const { return changes_; }
    std::span<const Rect> cleared() const { return cleared_; }

private:
    static int stillFrames(const Kept& kept, const Affine& placed);
    std::optional<Rect> place(Vec2 size);
    /// Pictures lie apart on the page: each batch of one joins the first batch that draws alike after those
    /// that its earlier batches joined.
    void addChange(const DrawList& list, Vec2 at);

    AtlasPage page_ = AtlasPage::target(1);
    std::uint64_t generation_ = 0;
    Vec2 window_;
    std::uint64_t frame_ = 0;
    double now_ = 0;
    std::uint64_t lastFresh_ = 0;
    bool full_ = false;
    DrawList scratch_;
    std::vector<Change> changes_;
    std::vector<Rect> cleared_;
    std::vector<std::pair<Kept*, Kept::Picture>> decided_;
};
