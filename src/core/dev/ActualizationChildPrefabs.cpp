/*
 * Fills or empties the placeholders directly below the node, according to `isActualizable`; deeper
 * ones are not visited.
 */
#include "core/dev/ActualizationChildPrefabs.h"

#include "core/ui/layout/UpdatePrefab.h"

namespace {

constexpr float kRemovalDelay = 0.2f;

void showPreview(const UpdatePrefab& placeholder, const std::string& toolName) {
    Node& holder = placeholder.node();
    const Node* original = placeholder.getPrefab();
    // A holder that already has a child is skipped, so repeated calls do not stack previews.
    if (!original || holder.childCount() > 0) return;
    if (placeholder.resizeByPrefab) holder.pivoted(original->pivot()).sized(original->size());
    // A template "Icon" under a node "Panel" gives "[U] Icon_Panel".
    placeholder.makeCopy(*original, &holder, {1, 1}).name =
        fmt::format("[U] {}_{}", original->name, toolName);
}

void removePreview(const Node& holder) {
    // Removes every child of the placeholder, whatever its name.
    for (Node* preview : holder.children()) preview->destroy(kRemovalDelay);
}

}  // namespace

void ActualizationChildPrefabs::actualize() const {
    for (const Node* child : node().children()) {
        const auto* placeholder = child->find<UpdatePrefab>();
        if (!placeholder) continue;
        if (isActualizable) {
            showPreview(*placeholder, node().name);
        } else {
            removePreview(*child);
        }
    }
}
