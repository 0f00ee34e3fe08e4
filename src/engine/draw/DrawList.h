#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/CountingAllocator.h"
#include "engine/draw/AtlasPage.h"
#include "engine/draw/Mesh.h"

/// How a draw reads its page. A software rasteriser pays at every pixel for blending four texels, which
/// only a picture that is stretched, squeezed or turned needs: one shown upright at its own size looks the
/// same read texel for texel, and so does plain colour.
enum class Sampling : std::uint8_t { Exact, Filtered };

/// A frame's triangles, in pixels, ready for the renderer: one list of vertices and one of indices for the
/// frame, of which each batch draws a range. A frame is drawn, from `clear` through its `add`s, and then
/// finished, and read until the next `clear`; a call out of its turn stops the program, as it would lose or
/// miss what is drawn. A new list holds a finished frame of nothing.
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

    /// One draw call.
    struct Batch {
        AtlasPage* page = nullptr;
        bool blended = false;
        Sampling sampling = Sampling::Exact;
        /// What it draws texel for texel, in pixels.
        float exactArea = 0;
        Footprint footprint;
        /// Its triangles, once the frame is finished: empty until then. Its indices count from its own first
        /// vertex.
        std::span<const Vertex> vertices;
        std::span<const int> indices;
    };

    /// What it keeps from frame to frame for its memory follows what the frames of this many clears use.
    static constexpr std::size_t kFramesRemembered = 300;

    DrawList() = default;
    /// Its batches' spans point into its own lists, and its lists count their room into it.
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// In the order in which they are drawn. Once the frame is finished, they are those that show, each with
    /// its triangles; until then, all so far, with none.
    std::span<const Batch> batches() const;

    /// Starts a frame for a window of that many pixels, with nothing of the frames before in it. Every
    /// `kFramesRemembered` frames, lets go of the room that the frames since did not need.
    void clear(Vec2 windowPixels);
    /// Of a frame being drawn. Joins the earliest batch of its page that draws alike and that it can be drawn
    /// with: later batches draw nothing where it lies. So pictures of one page that lie apart are drawn at
    /// once, whatever lies between. Where none draws alike, a small area is filtered rather than take a draw
    /// call of its own. `hides` are pixels that a blended mesh paints opaque; an unblended one hides all that
    /// it covers.
    void add(const Mesh& mesh, AtlasPage* page, bool blended, Sampling sampling,
             std::span<const Rect> hides = {});
    /// Ends the frame, after its last `add`: lays each batch's triangles out together, leaving out what later
    /// draws hide and cutting the hidden parts out of upright quads. A software rasteriser pays for every
    /// pixel that it paints, also for those that are painted over. A batch of which nothing shows is left
    /// out. What follows reads the finished frame. Once finished, it stays so until the next `clear`.
    void finish();

    /// Of the finished frame: around every vertex. Empty when nothing is drawn.
    Rect bounds() const;
    /// The largest of the areas that it paints opaque, on the rasteriser's blocks; empty where it paints
    /// none.
    Rect largestOpaque() const;
    /// Moves all that the finished frame draws by that many pixels.
    void move(Vec2 by);
    /// Of everything that decides which pixels the finished frame paints, and how: two lists with the same
    /// one paint the same.
    std::uint64_t fingerprint() const;
    /// The bytes that it holds room for, drawn or kept.
    std::size_t keptBytes() const { return room_.bytes; }
    /// How many times it has taken room, from its start.
    std::size_t allocations() const { return room_.allocations; }

private:
    /// What the hiders drawn after a part do to it.
    enum class Fate : std::uint8_t { Shown, Hidden, Cut };
    /// One draw's triangles, as it was added: its indices count from its own first vertex. A frame holds a
    /// part for each draw, so it is kept small.
    struct Part {
        std::uint32_t batch;
        /// The next part of the same batch, or `kNoPart`.
        std::uint32_t next;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        /// Of one that is cut: where the covers that cut it lie in the frame's covers, first and past the
        /// last.
        std::uint32_t firstCover = 0;
        std::uint32_t coversEnd = 0;
        Rect bounds;
        Fate fate = Fate::Shown;
    };
    static constexpr std::uint32_t kNoPart = UINT32_MAX;
    /// A batch's first and last part, while the frame is drawn.
    struct Chain {
        std::uint32_t first;
        std::uint32_t last;
    };
    /// Pixels that the draw numbered `part` paints opaque, on the rasteriser's blocks.
    struct Hider {
        std::size_t part;
        Rect area;
    };

    std::span<const Vertex> verticesOf(const Part& part) const;
    std::span<const int> indicesOf(const Part& part) const;
    /// Of a mesh that lies within those bounds.
    Footprint footprintOf(const Rect& meshBounds) const;
    /// The batch to join, if any.
    Batch* batchFor(const Footprint& footprint, AtlasPage* page, bool blended, Sampling sampling, float area);
    Batch& newBatch(AtlasPage* page, bool blended, Sampling sampling);
    /// Notes pixels that the latest part paints opaque.
    void hide(const Rect& drawn);
    /// Decides each part's fate, and appends the covers of those that are cut to `covers_`.
    void coverParts();
    /// Hides the part if they hide all of it. Where they hide some of a part of upright quads, appends
    /// those that cut it to `covers_`, largest first. The hiders that count are those from `firstLater` on.
    Fate coverPart(const Part& part, std::size_t firstLater);
    /// Room for cutting a quad, on the stack: what one cut makes fits in it.
    struct Pieces;
    /// Appends what shows of the batch's parts to the laid out triangles.
    void layOut(std::size_t batch, Pieces& pieces);
    /// Appends the pieces of the quad that the covers leave to be seen, to a batch laid out from
    /// `batchVertex`.
    void cutQuad(std::span<const Vertex> corners, std::span<const Rect> covers, std::size_t batchVertex,
                 Pieces& pieces);
    void appendQuad(const std::array<Vertex, 4>& corners, std::size_t batchVertex);

    /// Stops the program, telling why, unless the call is made in its turn.
    static void require(bool inTurn, const char* misuse);

    /// Calls `visit(vector, most)` for every vector that holds a frame's triangles or the work on them, with
    /// the most that it held at a frame's end since room was last let go of. Each is emptied at a frame's
    /// start and only grows in a frame, so that its size at the frame's end is the most that it held, and a
    /// frame painted again fits the room that one held.
    template <class List, class Visit>
    static void forEachKept(List& list, Visit visit);

    /// What all its lists hold; declared before them, which count into it.
    AllocationCount room_;
    template <class T>
    using Kept = std::vector<T, CountingAllocator<T>>;
    template <class T>
    Kept<T> kept() {
        return Kept<T>(CountingAllocator<T>(room_));
    }

    /// The batches, their chains and parts while the frame is drawn, and the draws' triangles as added.
    Kept<Batch> batches_ = kept<Batch>();
    Kept<Chain> chains_ = kept<Chain>();
    Kept<Part> parts_ = kept<Part>();
    Kept<Hider> hiders_ = kept<Hider>();
    Kept<Vertex> added_ = kept<Vertex>();
    Kept<int> addedIndices_ = kept<int>();
    /// The work of finishing: the covers that cut parts, what the hiders from each on reach, and where each
    /// batch that shows begins in the laid out lists.
    Kept<Rect> covers_ = kept<Rect>();
    Kept<Rect> reach_ = kept<Rect>();
    Kept<std::array<std::size_t, 2>> starts_ = kept<std::array<std::size_t, 2>>();
    /// The finished frame's triangles, batch after batch.
    Kept<Vertex> vertices_ = kept<Vertex>();
    Kept<int> indices_ = kept<int>();
    /// The most that each of those held at a frame's end, in the order in which `forEachKept` visits them.
    std::array<std::size_t, 11> most_{};
    std::size_t framesSinceLettingGo_ = 0;
    /// Laid out: the first `shownBatches_` of `batches_` are then those that show, and the rest are left as
    /// they were, so that `batches_` holds the most that it held.
    bool finished_ = true;
    std::size_t shownBatches_ = 0;
    Vec2 cellsPerPixel_;
    Rect window_;
};
