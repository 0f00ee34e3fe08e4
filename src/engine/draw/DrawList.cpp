#include "engine/draw/DrawList.h"

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::add(const Mesh& mesh, AtlasPage* page, bool blended) {
    if (mesh.indices.empty()) return;
    if (batches.empty() || batches.back().page != page || batches.back().blended != blended) {
        batches.push_back(
            {page, blended, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
    }
    Batch& batch = batches.back();
    const auto added = indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
    std::for_each(added, indices.end(), [offset = batch.vertexCount](int& index) { index += offset; });
    for (const auto& [position, color, uv] : mesh.vertices)
        vertices.push_back({position, Rgba::from(color), uv});
    batch.vertexCount += mesh.vertexCount();
    batch.indexCount += static_cast<int>(mesh.indices.size());
}
