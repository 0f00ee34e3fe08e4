#pragma once

#include "engine/scene/Component.h"

/// A placeholder: at its first frame a copy of a template takes the place of its node.
class UpdatePrefab : public Component {
public:
    explicit UpdatePrefab(std::string prefabName = {}) : prefabName(std::move(prefabName)) {}

    std::string prefabName;
    /// Used when `prefabName` names no template.
    Ref<Node> prefab;
    /// In a preview, the placeholder takes the pivot and size of its template.
    bool resizeByPrefab = true;

    /// Null when there is none.
    Node* getPrefab() const;

    /// Makes a copy of `original` under `parent`, with this placeholder's anchors and rotation, that scale
    /// and its own size, lying where it would if it had the placeholder's pivot.
    Node& makeCopy(const Node& original, Node* parent, Vec2 scale) const;

private:
    void firstFrame() override;
};
