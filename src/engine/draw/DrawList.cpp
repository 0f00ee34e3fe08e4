#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCells = 32;
/// A software rasteriser saves about as much on this many pixels read texel for texel as a draw call costs.
constexpr float kExactAreaWorthADrawCall = 8192;
/// The rasteriser paints in blocks of four by four pixels: a hider cut to them leaves no block half painted.
constexpr float kBlock = 4;
/// Thinner hiders, or overlaps, are not worth the triangles that cutting around them takes.
constexpr float kThinnestCut = 16;
/// Cutting a quad stops at this many pieces, or at what one cover makes of fewer: up to four of each.
constexpr std::size_t kMostPieces = 24;
constexpr std::size_t kMostPiecesCut = 4 * kMostPieces;
/// A vector that grows doubles its room, so room for up to twice what it held is no waste worth letting go
/// of: the frames after would only grow it back.
constexpr std::size_t kRoomToSpare = 2;

/// Keeps room for `most` where an emptied vector has more than `kRoomToSpare` times that.
template <class Vector>
void shrinkTo(Vector& kept, std::size_t most) {
    if (kept.capacity() <= kRoomToSpare * most) return;
    Vector shrunk(kept.get_allocator());
    shrunk.reserve(most);
    kept.swap(shrunk);
}

/// The pieces that cutting a quad leaves, in place: cutting takes no room.
class PiecesInPlace {
public:
    void clear() { size_ = 0; }
    void push_back(const Rect& piece) { pieces_.at(size_++) = piece; }
    std::size_t size() const { return size_; }
    const Rect* begin() const { return pieces_.data(); }
    const Rect* end() const { return pieces_.data() + size_; }

private:
    std::array<Rect, kMostPiecesCut> pieces_;
    std::size_t size_ = 0;
};

/// The pixels that would no longer be read texel for texel.
float filteredByJoining(const DrawList::Batch& batch, Sampling sampling, float area) {
    if (batch.sampling == sampling) return 0;
    return sampling == Sampling::Exact ? area : batch.exactArea;
}

bool isWorthCutting(const Rect& area) {
    return area.width() >= kThinnestCut && area.height() >= kThinnestCut;
}

bool isUprightQuad(std::span<const DrawList::Vertex> corners) {
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position,
               d = corners[3].position;
    return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.x != b.x && a.y != d.y;
}

/// Every four vertices an upright quad, filled as a `Mesh` fills four.
bool isUprightQuads(std::span<const DrawList::Vertex> vertices, std::span<const int> indices) {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
    for (std::size_t quad = 0; quad < vertices.size() / 4; ++quad) {
        const int first = indices[quad * 6];
        constexpr std::array<int, 6> kFill{0, 1, 2, 0, 2, 3};
        for (std::size_t i = 0; i < kFill.size(); ++i) {
            if (indices[quad * 6 + i] - first != kFill[i] || first != static_cast<int>(quad * 4) + indices[0])
                return false;
        }
        if (!isUprightQuad(vertices.subspan(quad * 4, 4))) return false;
    }
    return true;
}

Rect boundsOf(std::span<const DrawList::Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const DrawList::Vertex& corner : corners) bounds = bounds.including(corner.position);
    return bounds;
}

/// `whole` less `hole`: the full rows above and below it, and what lies to either side.
void subtract(const Rect& whole, const Rect& hole, PiecesInPlace& pieces) {
    const Rect cut = whole.intersection(hole);
    if (cut.isEmpty() || !isWorthCutting(cut)) return pieces.push_back(whole);
    if (cut.min.y > whole.min.y) pieces.push_back({whole.min, {whole.max.x, cut.min.y}});
    if (cut.max.y < whole.max.y) pieces.push_back({{whole.min.x, cut.max.y}, whole.max});
    if (cut.min.x > whole.min.x) pieces.push_back({{whole.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
    if (cut.max.x < whole.max.x) pieces.push_back({{cut.max.x, cut.min.y}, {whole.max.x, cut.max.y}});
}

/// A vertex at `point` of an upright quad, coloured and placed on its picture as the quad shades it there:
/// its pictures stretch evenly, and its colours change along one side at most.
DrawList::Vertex vertexAt(std::span<const DrawList::Vertex> quad, Vec2 point) {
    const float x = (point.x - quad[0].position.x) / (quad[1].position.x - quad[0].position.x);
    const float y = (point.y - quad[0].position.y) / (quad[3].position.y - quad[0].position.y);
    const auto between = [&](auto corner) {
        return mix(mix(corner(quad[0]), corner(quad[1]), x), mix(corner(quad[3]), corner(quad[2]), x), y);
    };
    const auto channel = [&](std::uint8_t Rgba::*part) {
        return static_cast<std::uint8_t>(std::lround(
            between([part](const DrawList::Vertex& v) { return static_cast<float>(v.color.*part); })));
    };
    return {point,
            {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)},
            between([](const DrawList::Vertex& v) { return v.uv; })};
}

float areaOf(const Rect& rect) {
    return rect.width() * rect.height();
}

std::uint64_t mixIn(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
    hash = (hash ^ value) * kOdd;
    return hash ^ (hash >> 29);
}

}  // namespace

bool DrawList::Footprint::overlaps(const Footprint& other) const {
    for (std::size_t row = std::max(top, other.top); row < std::min(bottom, other.bottom); ++row) {
        if (rows[row] & other.rows[row]) return true;
    }
    return false;
}

void DrawList::Footprint::add(const Footprint& other) {
    for (std::size_t row = other.top; row < other.bottom; ++row) rows[row] |= other.rows[row];
    top = top < bottom ? std::min(top, other.top) : other.top;
    bottom = std::max(bottom, other.bottom);
}

void DrawList::clear(Vec2 windowPixels) {
    forEachKept(*this, [](auto& kept, std::size_t& most) {
        most = std::max(most, kept.size());
        kept.clear();
    });
    if (++framesSinceLettingGo_ == kFramesRemembered) {
        // All is empty, so nothing is copied, and the room kept is what the busiest of those frames held.
        forEachKept(*this, [](auto& kept, std::size_t& most) {
            shrinkTo(kept, most);
            most = 0;
        });
        framesSinceLettingGo_ = 0;
    }
    finished_ = false;
    shownBatches_ = 0;
    cellsPerPixel_ = {kCells / std::max(windowPixels.x, 1.f), kCells / std::max(windowPixels.y, 1.f)};
    window_ = {{}, windowPixels};
}

template <class List, class Visit>
void DrawList::forEachKept(List& list, Visit visit) {
    auto& most = list.most_;
    visit(list.batches_, most[0]);
    visit(list.chains_, most[1]);
    visit(list.parts_, most[2]);
    visit(list.hiders_, most[3]);
    visit(list.added_, most[4]);
    visit(list.addedIndices_, most[5]);
    visit(list.covers_, most[6]);
    visit(list.reach_, most[7]);
    visit(list.starts_, most[8]);
    visit(list.vertices_, most[9]);
    visit(list.indices_, most[10]);
}

void DrawList::require(bool inTurn, const char* misuse) {
    if (inTurn) return;
    std::fprintf(stderr, "A draw list was misused: %s\n", misuse);
    std::abort();
}

std::span<const DrawList::Batch> DrawList::batches() const {
    return finished_ ? std::span(batches_).first(shownBatches_) : std::span(batches_);
}

void DrawList::add(const Mesh& mesh, AtlasPage* page, bool blended, Sampling sampling,
                   std::span<const Rect> hides) {
    require(!finished_, "a draw was added after finish() and before clear(), and would be lost");
    if (mesh.indices.empty()) return;
    const Rect bounds = mesh.bounds();
    const Footprint footprint = footprintOf(bounds);
    // Its bounds stand for its area: they are near enough for the quads and boxes that are most of a frame.
    const float area = sampling == Sampling::Exact ? areaOf(bounds) : 0;
    Batch* joined = batchFor(footprint, page, blended, sampling, area);
    Batch& batch = joined ? *joined : newBatch(page, blended, sampling);
    if (sampling == Sampling::Filtered) batch.sampling = sampling;
    if (batch.sampling == Sampling::Exact) batch.exactArea += area;
    batch.footprint.add(footprint);

    const auto batchIndex = static_cast<std::uint32_t>(&batch - batches_.data());
    const auto partIndex = static_cast<std::uint32_t>(parts_.size());
    Chain& chain = chains_[batchIndex];
    (chain.last == kNoPart ? chain.first : parts_[chain.last].next) = partIndex;
    chain.last = partIndex;
    parts_.push_back({.batch = batchIndex,
                      .next = kNoPart,
                      .firstVertex = static_cast<std::uint32_t>(added_.size()),
                      .vertexCount = static_cast<std::uint32_t>(mesh.vertices.size()),
                      .firstIndex = static_cast<std::uint32_t>(addedIndices_.size()),
                      .indexCount = static_cast<std::uint32_t>(mesh.indices.size()),
                      .bounds = bounds});
    addedIndices_.insert(addedIndices_.end(), mesh.indices.begin(), mesh.indices.end());
    for (const auto& [position, color, uv] : mesh.vertices)
        added_.push_back({position, Rgba::from(color), uv});

    // What is painted unblended hides what lies under it, whatever its colour.
    const std::span<const Vertex> added = verticesOf(parts_.back());
    if (!blended && isUprightQuads(added, indicesOf(parts_.back()))) {
        for (std::size_t quad = 0; quad < added.size(); quad += 4) hide(boundsOf(added.subspan(quad, 4)));
    }
    for (const Rect& area : hides) hide(area);
}

void DrawList::hide(const Rect& drawn) {
    // What it hides outside the window costs nothing to paint.
    const Rect area = drawn.intersection(window_);
    const Rect onBlocks{{std::ceil(area.min.x / kBlock) * kBlock, std::ceil(area.min.y / kBlock) * kBlock},
                        {std::floor(area.max.x / kBlock) * kBlock, std::floor(area.max.y / kBlock) * kBlock}};
    if (onBlocks.isEmpty() || !isWorthCutting(onBlocks)) return;
    // A large picture's opaque pieces are columns side by side: they hide as a band, or few, at the cost of
    // the rows by which their ends differ.
    if (!hiders_.empty() && hiders_.back().part == parts_.size() - 1) {
        const Rect& before = hiders_.back().area;
        const Rect band{{std::min(before.min.x, onBlocks.min.x), std::max(before.min.y, onBlocks.min.y)},
                        {std::max(before.max.x, onBlocks.max.x), std::min(before.max.y, onBlocks.max.y)}};
        const bool touching =
            onBlocks.min.x <= before.max.x + kBlock && before.min.x <= onBlocks.max.x + kBlock;
        if (touching && isWorthCutting(band) && 2 * areaOf(band) >= areaOf(before) + areaOf(onBlocks)) {
            hiders_.back().area = band;
            return;
        }
    }
    hiders_.push_back({parts_.size() - 1, onBlocks});
}

std::span<const DrawList::Vertex> DrawList::verticesOf(const Part& part) const {
    return std::span(added_).subspan(part.firstVertex, part.vertexCount);
}

std::span<const int> DrawList::indicesOf(const Part& part) const {
    return std::span(addedIndices_).subspan(part.firstIndex, part.indexCount);
}

struct DrawList::Pieces {
    std::array<PiecesInPlace, 2> lists;
};

void DrawList::finish() {
    if (finished_) return;
    finished_ = true;
    coverParts();
    Pieces pieces;
    // Each batch's triangles are placed once all are laid out, as the lists grow.
    for (std::size_t index = 0; index < batches_.size(); ++index) {
        const std::size_t firstVertex = vertices_.size(), firstIndex = indices_.size();
        layOut(index, pieces);
        if (indices_.size() == firstIndex) continue;
        batches_[starts_.size()] = batches_[index];
        starts_.push_back({firstVertex, firstIndex});
    }
    shownBatches_ = starts_.size();
    for (std::size_t index = 0; index < shownBatches_; ++index) {
        const auto [firstVertex, firstIndex] = starts_[index];
        const bool last = index + 1 == shownBatches_;
        batches_[index].vertices = std::span(vertices_).subspan(
            firstVertex, (last ? vertices_.size() : starts_[index + 1][0]) - firstVertex);
        batches_[index].indices = std::span(indices_).subspan(
            firstIndex, (last ? indices_.size() : starts_[index + 1][1]) - firstIndex);
    }
}

void DrawList::coverParts() {
    if (hiders_.empty()) return;
    // What the hiders from each on reach, to pass most parts by at once.
    reach_.resize(hiders_.size());
    for (std::size_t i = hiders_.size(); i-- > 0;)
        reach_[i] = i + 1 == hiders_.size() ? hiders_[i].area : hiders_[i].area.united(reach_[i + 1]);

    std::size_t later = 0;
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        while (later < hiders_.size() && hiders_[later].part <= index) ++later;
        if (later == hiders_.size()) break;
        Part& part = parts_[index];
        if (!reach_[later].overlaps(part.bounds)) continue;
        part.firstCover = static_cast<std::uint32_t>(covers_.size());
        part.fate = coverPart(part, later);
        part.coversEnd = static_cast<std::uint32_t>(covers_.size());
    }
}

DrawList::Fate DrawList::coverPart(const Part& part, std::size_t firstLater) {
    const auto later = std::span(hiders_).subspan(firstLater);
    // Decided before any cover is noted, so that `covers_` only grows.
    bool cut = false;
    for (const Hider& hider : later) {
        const Rect overlap = hider.area.intersection(part.bounds);
        if (overlap == part.bounds) return Fate::Hidden;
        cut |= isWorthCutting(overlap);
    }
    if (!cut || !isUprightQuads(verticesOf(part), indicesOf(part))) return Fate::Shown;
    const std::size_t first = covers_.size();
    for (const Hider& hider : later) {
        if (isWorthCutting(hider.area.intersection(part.bounds))) covers_.push_back(hider.area);
    }
    // The largest first, as cutting stops at a number of pieces.
    std::sort(covers_.begin() + static_cast<std::ptrdiff_t>(first), covers_.end(),
              [](const Rect& one, const Rect& other) { return areaOf(one) > areaOf(other); });
    return Fate::Cut;
}

void DrawList::layOut(std::size_t batch, Pieces& pieces) {
    const std::size_t batchVertex = vertices_.size();
    for (std::uint32_t index = chains_[batch].first; index != kNoPart; index = parts_[index].next) {
        const Part& part = parts_[index];
        const std::span<const Vertex> own = verticesOf(part);
        if (part.fate == Fate::Cut) {
            const auto cuts = std::span(covers_).subspan(part.firstCover, part.coversEnd - part.firstCover);
            for (std::size_t quad = 0; quad < own.size(); quad += 4)
                cutQuad(own.subspan(quad, 4), cuts, batchVertex, pieces);
        } else if (part.fate == Fate::Shown) {
            const int offset = static_cast<int>(vertices_.size() - batchVertex);
            vertices_.insert(vertices_.end(), own.begin(), own.end());
            for (const int i : indicesOf(part)) indices_.push_back(i + offset);
        }
    }
}

void DrawList::cutQuad(std::span<const Vertex> corners, std::span<const Rect> covers, std::size_t batchVertex,
                       Pieces& pieces) {
    const Rect whole = boundsOf(corners);
    const auto cuts = [&whole](const Rect& cover) { return isWorthCutting(cover.intersection(whole)); };
    if (std::ranges::none_of(covers, cuts))
        return appendQuad({corners[0], corners[1], corners[2], corners[3]}, batchVertex);
    PiecesInPlace* now = &pieces.lists[0];
    PiecesInPlace* next = &pieces.lists[1];
    now->clear();
    now->push_back(whole);
    for (const Rect& cover : covers) {
        // A cover cuts a piece in four at most, so what fewer than `kMostPieces` make fits in place.
        if (now->size() >= kMostPieces) break;
        next->clear();
        for (const Rect& piece : *now) subtract(piece, cover, *next);
        std::swap(now, next);
    }
    for (const Rect& piece : *now) {
        appendQuad({vertexAt(corners, piece.min), vertexAt(corners, {piece.max.x, piece.min.y}),
                    vertexAt(corners, piece.max), vertexAt(corners, {piece.min.x, piece.max.y})},
                   batchVertex);
    }
}

void DrawList::appendQuad(const std::array<Vertex, 4>& corners, std::size_t batchVertex) {
    // Filled as a `Mesh` fills four.
    const int first = static_cast<int>(vertices_.size() - batchVertex);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Rect DrawList::bounds() const {
    require(finished_, "the bounds were read before finish(), which lays the triangles out");
    return vertices_.empty() ? Rect{} : boundsOf(vertices_);
}

Rect DrawList::largestOpaque() const {
    const auto largest =
        std::ranges::max_element(hiders_, {}, [](const Hider& hider) { return areaOf(hider.area); });
    return largest == hiders_.end() ? Rect{} : largest->area;
}

void DrawList::move(Vec2 by) {
    require(finished_, "a move before finish() would move nothing of what it lays out");
    for (Vertex& vertex : vertices_) vertex.position += by;
}

std::uint64_t DrawList::fingerprint() const {
    // Places are told apart to a 256th of a pixel: a list painted again a whole pixel away, and moved back,
    // comes out the same, though not to the last bit.
    constexpr float kSteps = 256;
    const auto step = [](float at) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(at * kSteps)));
    };
    require(finished_, "the fingerprint was read before finish(), which lays the triangles out");
    std::uint64_t hash = 0;
    for (const Batch& batch : batches()) {
        hash = mixIn(hash, reinterpret_cast<std::uintptr_t>(batch.page));
        hash = mixIn(hash, batch.page->id());
        hash = mixIn(hash, std::uint64_t{batch.blended} << 8 | static_cast<std::uint8_t>(batch.sampling));
        for (const Vertex& vertex : batch.vertices) {
            const Rgba color = vertex.color;
            std::uint32_t rgba = 0;
            std::memcpy(&rgba, &color, sizeof rgba);
            std::uint64_t uv = 0;
            std::memcpy(&uv, &vertex.uv, sizeof uv);
            hash = mixIn(hash, std::uint64_t{step(vertex.position.x)} << 32 | step(vertex.position.y));
            hash = mixIn(hash, mixIn(uv, rgba));
        }
        for (const int index : batch.indices) hash = mixIn(hash, static_cast<std::uint32_t>(index));
    }
    return hash;
}

DrawList::Batch* DrawList::batchFor(const Footprint& footprint, AtlasPage* page, bool blended,
                                    Sampling sampling, float area) {
    Batch* alike = nullptr;
    Batch* leastFiltered = nullptr;
    float filtered = kExactAreaWorthADrawCall;
    for (std::size_t i = batches_.size(); i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.page == page && batch.blended == blended) {
            const float lost = filteredByJoining(batch, sampling, area);
            if (lost == 0) {
                alike = &batch;
            } else if (lost <= filtered) {
                leastFiltered = &batch;
                filtered = lost;
            }
        }
        if (batch.footprint.overlaps(footprint)) break;
    }
    return alike ? alike : leastFiltered;
}

DrawList::Footprint DrawList::footprintOf(const Rect& meshBounds) const {
    // A pixel's worth of margin, for the soft edges that reach halfway into the next pixel.
    const Rect bounds = meshBounds.grown(1);
    const auto cell = [](float at, float perPixel) {
        return std::clamp(static_cast<int>(at * perPixel), 0, kCells - 1);
    };
    const int firstColumn = cell(bounds.min.x, cellsPerPixel_.x),
              lastColumn = cell(bounds.max.x, cellsPerPixel_.x);
    const int firstRow = cell(bounds.min.y, cellsPerPixel_.y), lastRow = cell(bounds.max.y, cellsPerPixel_.y);
    const std::uint64_t columns =
        ((std::uint64_t{2} << lastColumn) - 1) & ~((std::uint64_t{1} << firstColumn) - 1);
    Footprint footprint;
    footprint.top = static_cast<std::size_t>(firstRow);
    footprint.bottom = static_cast<std::size_t>(lastRow) + 1;
    for (std::size_t row = footprint.top; row < footprint.bottom; ++row)
        footprint.rows[row] = static_cast<std::uint32_t>(columns);
    return footprint;
}

DrawList::Batch& DrawList::newBatch(AtlasPage* page, bool blended, Sampling sampling) {
    chains_.push_back({kNoPart, kNoPart});
    return batches_.emplace_back(Batch{.page = page, .blended = blended, .sampling = sampling});
}
