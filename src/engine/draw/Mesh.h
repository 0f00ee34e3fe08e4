#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

/// Coloured, textured triangles.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    /// The side of a line towards which `normal` points.
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;

        float depthOf(Vec2 position) const { return dot(position - point, normal); }
    };

    std::vector<Vertex> vertices;
    /// Three for each triangle.
    std::vector<int> indices;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    Rect bounds() const;
    void clear();
    void append(const Mesh& other);

    /// Fills the convex outline that the last `count` vertices make.
    void fillLast(int count);
    /// Joins the last `count` vertices to the `count` before them with a strip, which `closed` makes a loop.
    void bridgeLast(int count, bool closed);

    void keepInside(const HalfPlane& side);
    void keepInside(const Rect& area);
    /// The cut fades out over `feather`; the normal must be of length 1.
    void keepInside(const HalfPlane& side, float feather);
};
