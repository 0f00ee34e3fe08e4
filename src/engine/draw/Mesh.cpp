/*
 * Builds triangles over vertices that a caller has already added, and cuts meshes along straight
 * lines. The fill and strip methods work on the last vertices, so they must be called before
 * others are added. Each cut rebuilds the mesh triangle by triangle and fills what is left of each
 * as a small convex outline; the rectangle and the feathered cut are made of such plain cuts.
 */
#include "engine/draw/Mesh.h"

#include <algorithm>
#include <span>

namespace {

Mesh::Vertex between(const Mesh::Vertex& from, const Mesh::Vertex& to, float t) {
    return {mix(from.position, to.position, t), mix(from.color, to.color, t), mix(from.uv, to.uv, t)};
}

/// Adds to `kept` the part of one triangle of `mesh` that lies inside.
void cutTriangle(const Mesh& mesh, std::span<const int> corners, const Mesh::HalfPlane& side, Mesh& kept) {
    // Walks the outline and adds the inner corners and the points where an edge crosses the line,
    // which makes none, three or four vertices. Depths 3 and -1 cross at t = 3 / 4. Only the ratio
    // of depths counts, so the normal may have any length but 0.
    const int before = kept.vertexCount();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Mesh::Vertex& from = mesh.vertices[corners[i]];
        const Mesh::Vertex& to = mesh.vertices[corners[(i + 1) % corners.size()]];
        const float fromDepth = side.depthOf(from.position);
        const float toDepth = side.depthOf(to.position);
        if (fromDepth >= 0) kept.vertices.push_back(from);
        // Always measured from the inner end, so that two triangles agree exactly on the edge they share.
        if (fromDepth >= 0 && toDepth < 0)
            kept.vertices.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
        if (fromDepth < 0 && toDepth >= 0)
            kept.vertices.push_back(between(to, from, toDepth / (toDepth - fromDepth)));
    }
    kept.fillLast(kept.vertexCount() - before);
}

}  // namespace

// An empty mesh gives an inside-out box, its minimum at plus infinity.
Rect Mesh::bounds() const {
    Rect box{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
    for (const Vertex& vertex : vertices) box = box.including(vertex.position);
    return box;
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::append(const Mesh& other) {
    // The indices go first, while `vertexCount()` is still the offset of the vertices to come.
    for (const int index : other.indices) indices.push_back(vertexCount() + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::fillLast(int count) {
    // Each round cuts off every other corner. Long slivers, which a fan or a zigzag would give, cost a
    // software rasteriser several times their area.
    const int first = vertexCount() - count;
    const int last = vertexCount() - 1;
    for (int stride = 1; first + stride < last; stride *= 2) {
        // Six vertices give 012 and 234, then 024, then 045: always two triangles fewer than
        // vertices. Fewer than three give none.
        for (int from = first; from + stride < last; from += 2 * stride)
            indices.insert(indices.end(), {from, from + stride, std::min(from + 2 * stride, last)});
    }
}

void Mesh::bridgeLast(int count, bool closed) {
    const int first = vertexCount() - 2 * count;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const int here = first + i;
        // The last vertex of a closed strip joins up with the first again.
        const int next = i + 1 < count ? here + 1 : first;
        indices.insert(indices.end(), {here, next, here + count, next, next + count, here + count});
    }
}

void Mesh::keepInside(const HalfPlane& side) {
    const auto isInside = [&](const Vertex& vertex) { return side.depthOf(vertex.position) >= 0; };
    // A mesh that is not cut keeps its shared vertices; a cut one gets separate vertices for each
    // triangle.
    if (std::ranges::all_of(vertices, isInside)) return;
    Mesh kept;
    kept.vertices.reserve(indices.size());
    kept.indices.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3)
        cutTriangle(*this, std::span(indices).subspan(i, 3), side, kept);
    *this = std::move(kept);
}

void Mesh::keepInside(const Rect& area) {
    keepInside(HalfPlane{area.min, {1, 0}});
    keepInside(HalfPlane{area.min, {0, 1}});
    keepInside(HalfPlane{area.max, {-1, 0}});
    keepInside(HalfPlane{area.max, {0, -1}});
}

void Mesh::keepInside(const HalfPlane& side, float feather) {
    const HalfPlane outer{side.point - side.normal * (feather / 2), side.normal};
    const HalfPlane inner{side.point + side.normal * (feather / 2), side.normal};
    // The band around the line is copied before the mesh itself is cut back to the inner line.
    Mesh edge = *this;
    edge.keepInside(outer);
    edge.keepInside(HalfPlane{inner.point, -inner.normal});
    // With a feather of 10, alpha is scaled by 0 at the outer line, 0.5 on the cut and 1 at the
    // inner line, where it meets the rest without a step. The feather must be above 0.
    for (Vertex& vertex : edge.vertices) vertex.color.a *= outer.depthOf(vertex.position) / feather;
    keepInside(inner);
    append(edge);
}
