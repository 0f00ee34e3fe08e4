#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/AtlasPage.h"
#include "engine/draw/Mesh.h"

/// How a draw reads its page. A software rasteriser pays at every pixel for blending four texels, which
/// only a picture that is stretched, squeezed or turned needs: one shown upright at its own size looks the
/// same read texel for texel, and so does plain colour.
enum class Sampling : std::uint8_t { Exact, Filtered };

/// A frame's triangles, in pixels, ready for the renderer.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };

    /// The cells of a grid of 32 x 32 over the window that something touches, a row to a word.
    struct Footprint {
        std::array<std::uint32_t, 32> rows{};
        /// The rows touched lie from `top` to before `bottom`.
        std::size_t top = 0;
        std::size_t bottom = 0;

        bool overlaps(const Footprint& other) const;
        void add(const Footprint& other);
    };

    /// One draw call. Its indices count from its own first vertex.
    struct Batch {
        AtlasPage* page = nullptr;
        bool blended = false;
        Sampling sampling = Sampling::Exact;
        /// What it draws texel for texel, in pixels.
        float exactArea = 0;
        Footprint footprint;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    /// What it keeps from frame to frame for its memory follows what the frames of this many clears use.
    static constexpr std::size_t kFramesRemembered = 300;

    /// In the order in which they are drawn.
    std::span<const Batch> batches() const { return {batches_.data(), count_}; }

    /// Starts a frame for a window of that many pixels, with nothing of the frames before in it. Every
    /// `kFramesRemembered` frames, lets go of the room that the frames since did not need.
    void clear(Vec2 windowPixels);
    /// Joins the earliest batch of its page that draws alike and that it can be drawn with: later batches
    /// draw nothing where it lies. So pictures of one page that lie apart are drawn at once, whatever lies
    /// between. Where none draws alike, a small area is filtered rather than take a draw call of its own.
    /// `hides` are pixels that a blended mesh paints opaque; an unblended one hides all that it covers.
    void add(const Mesh& mesh, AtlasPage* page, bool blended, Sampling sampling,
             std::span<const Rect> hides = {});
    /// Leaves out what later draws hide, and cuts the hidden parts out of upright quads. A software
    /// rasteriser pays for every pixel that it paints, also for those that are painted over. Once a frame,
    /// when it is painted, after its last `add`.
    void leaveOutHidden();

    /// Around every vertex. Empty when nothing is drawn.
    Rect bounds() const;
    /// The largest of the areas that it paints opaque, on the rasteriser's blocks; empty where it paints
    /// none.
    Rect largestOpaque() const;
    /// Moves all that is drawn by that many pixels, once it is painted.
    void move(Vec2 by);
    /// Of everything that decides which pixels the list paints, and how: two lists with the same one paint
    /// the same.
    std::uint64_t fingerprint() const;
    /// The bytes that it holds room for, drawn or kept.
    std::size_t keptBytes() const;

private:
    /// Where a draw's triangles lie in its batch.
    struct Part {
        std::size_t batch;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
        Rect bounds;
    };
    /// Pixels that the draw numbered `part` paints opaque, on the rasteriser's blocks.
    struct Hider {
        std::size_t part;
        Rect area;
    };

    /// Of a mesh that lies within those bounds.
    Footprint footprintOf(const Rect& meshBounds) const;
    /// The batch to join, if any.
    Batch* batchFor(const Footprint& footprint, AtlasPage* page, bool blended, Sampling sampling, float area);
    Batch& newBatch(AtlasPage* page, bool blended, Sampling sampling);
    /// Notes pixels that the latest part paints opaque.
    void hide(const Rect& drawn);
    /// Where in a list of covers those of a part lie, first and past the last.
    using Covers = std::pair<std::size_t, std::size_t>;
    /// What the hiders drawn after a part do to it.
    enum class Fate : std::uint8_t { Shown, Hidden, Cut };
    /// Hides the part if they hide all of it. Where they hide some of a part of upright quads, appends
    /// those that cut it to `covers`, largest first.
    Fate coverPart(std::size_t index, std::vector<Hider>::const_iterator later, std::vector<Rect>& covers);
    /// Writes the batch again from `firstPart` on, with the quads of its parts cut around their covers.
    void cutAround(std::size_t batch, std::size_t firstPart, std::span<const Covers> coversOf,
                   std::span<const Rect> covers);
    /// Appends the pieces of the quad that the covers leave to be seen.
    void cutQuad(std::span<const Vertex> corners, std::span<const Rect> covers, Batch& batch);

    /// The most that each vector kept for its memory held in a frame since room was last let go of.
    struct Most {
        /// Two to a slot of `batches_`, for its vertices and its indices.
        std::vector<std::size_t> ofSlots;
        std::array<std::size_t, 6> ofScratch{};
    };

    /// Calls `visit(vector, most)` for every vector that holds a frame's triangles or the work on them, with
    /// the most that it held.
    template <class List, class Visit>
    static void forEachKept(List& list, Visit visit);
    /// Notes what each vector held in the frame, and empties it.
    void forgetFrame();
    /// Lets go of the room that the frames since the last time did not need, and of the slots that none
    /// of them took.
    void letGoOfUnused();

    /// Batches beyond `count_` are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
    Vec2 cellsPerPixel_;
    Rect window_;
    std::vector<Part> parts_;
    std::vector<Hider> hiders_;
    /// Kept for their memory.
    std::vector<Vertex> spareVertices_;
    std::vector<int> spareIndices_;
    std::vector<Rect> pieces_;
    std::vector<Rect> nextPieces_;
    Most most_;
    std::size_t framesSinceLettingGo_ = 0;
};
