/*
 * Swaps the placeholder for a copy of its template at the first frame. The placeholder is
 * destroyed last, because the copy reads its anchors, pivot, rotation and sibling index.
 */
#include "core/ui/layout/UpdatePrefab.h"

#include "core/util/UniGOFunc.h"
#include "engine/scene/Resources.h"

Node* UpdatePrefab::getPrefab() const {
    return resources().hasTemplate(prefabName) ? resources().loadTemplate(prefabName) : prefab.get();
}

Node& UpdatePrefab::makeCopy(const Node& original, Node* parent, Vec2 scale) const {
    Node& copy = instantiate(original, parent);
    // A template that holds this component itself would otherwise have its copy replaced in turn.
    UniGOFunc::removeAllComponent<UpdatePrefab>(copy);
    const Vec2 size = copy.size();
    copy.setAnchors(node().anchorMin(), node().anchorMax());
    copy.setSize(size);
    copy.setScale(scale);
    copy.setWorldRotation(node().worldRotation());
    copy.setWorldPosition(node().worldPosition());
    // Makes up for differing pivots: 0.5 against 0, at size 100 and scale 2, shifts the copy by
    // 100.
    copy.setPosition(copy.position() + (copy.pivot() - node().pivot()) * size * scale);
    return copy;
}

void UpdatePrefab::firstFrame() {
    const Node* original = getPrefab();
    if (!original) {
        debugLog("Not found Prefab name {}", prefabName);
        return remove();
    }
    Node& copy = makeCopy(*original, node().parent(), node().scale());
    copy.name = fmt::format("[U] {}_[{}]", original->name, node().name);
    copy.setSiblingIndex(node().siblingIndex());
    node().destroy();
}
