#include "engine/draw/DrawList.h"

#include <algorithm>

namespace {

constexpr int kCells = 32;
/// A software rasteriser saves about as much on this many pixels read texel for texel as a draw call costs.
constexpr float kExactAreaWorthADrawCall = 8192;

/// The pixels that would no longer be read texel for texel.
float filteredByJoining(const DrawList::Batch& batch, Sampling sampling, float area) {
    if (batch.sampling == sampling) return 0;
    return sampling == Sampling::Exact ? area : batch.exactArea;
}

float areaOf(const Mesh& mesh) {
    float twice = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
        const Vec2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
        const Vec2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
        twice += std::abs(cross(b - a, c - a));
    }
    return twice / 2;
}

}  // namespace

bool DrawList::Footprint::overlaps(const Footprint& other) const {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] & other.rows[row]) return true;
    }
    return false;
}

void DrawList::Footprint::add(const Footprint& other) {
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] |= other.rows[row];
}

void DrawList::clear(Vec2 windowPixels) {
    for (std::size_t i = 0; i < count_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
    }
    count_ = 0;
    cellsPerPixel_ = {kCells / std::max(windowPixels.x, 1.f), kCells / std::max(windowPixels.y, 1.f)};
}

void DrawList::add(const Mesh& mesh, AtlasPage* page, bool blended, Sampling sampling) {
    if (mesh.indices.empty()) return;
    const Footprint footprint = footprintOf(mesh);
    const float area = sampling == Sampling::Exact ? areaOf(mesh) : 0;
    Batch* joined = batchFor(footprint, page, blended, sampling, area);
    Batch& batch = joined ? *joined : newBatch(page, blended, sampling);
    if (sampling == Sampling::Filtered) batch.sampling = sampling;
    if (batch.sampling == Sampling::Exact) batch.exactArea += area;
    batch.footprint.add(footprint);

    const int offset = static_cast<int>(batch.vertices.size());
    for (const int index : mesh.indices) batch.indices.push_back(index + offset);
    for (const auto& [position, color, uv] : mesh.vertices)
        batch.vertices.push_back({position, Rgba::from(color), uv});
}

DrawList::Batch* DrawList::batchFor(const Footprint& footprint, AtlasPage* page, bool blended,
                                    Sampling sampling, float area) {
    Batch* alike = nullptr;
    Batch* leastFiltered = nullptr;
    float filtered = kExactAreaWorthADrawCall;
    for (std::size_t i = count_; i-- > 0;) {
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

DrawList::Footprint DrawList::footprintOf(const Mesh& mesh) const {
    // A pixel's worth of margin, for the soft edges that reach halfway into the next pixel.
    const Rect bounds = mesh.bounds().grown(1);
    const auto cell = [](float at, float perPixel) {
        return std::clamp(static_cast<int>(at * perPixel), 0, kCells - 1);
    };
    const int firstColumn = cell(bounds.min.x, cellsPerPixel_.x),
              lastColumn = cell(bounds.max.x, cellsPerPixel_.x);
    const int firstRow = cell(bounds.min.y, cellsPerPixel_.y), lastRow = cell(bounds.max.y, cellsPerPixel_.y);
    const std::uint64_t columns =
        ((std::uint64_t{2} << lastColumn) - 1) & ~((std::uint64_t{1} << firstColumn) - 1);
    Footprint footprint;
    for (int row = firstRow; row <= lastRow; ++row)
        footprint.rows[static_cast<std::size_t>(row)] = static_cast<std::uint32_t>(columns);
    return footprint;
}

DrawList::Batch& DrawList::newBatch(AtlasPage* page, bool blended, Sampling sampling) {
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.page = page;
    batch.blended = blended;
    batch.sampling = sampling;
    batch.exactArea = 0;
    batch.footprint = {};
    return batch;
}
