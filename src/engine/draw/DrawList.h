#pragma once

#include <vector>

#include "engine/draw/AtlasPage.h"
#include "engine/draw/Mesh.h"

/// A frame's triangles, in pixels, ready for the renderer.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };

    /// One draw call. Its indices count from its own first vertex.
    struct Batch {
        AtlasPage* page;
        bool blended;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    void clear();
    /// Joins the last batch where it can.
    void add(const Mesh& mesh, AtlasPage* page, bool blended);
};
