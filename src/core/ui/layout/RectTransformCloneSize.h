#pragma once

#include "engine/scene/Component.h"

/// Takes on the size of another rectangle each time that one changes its size.
class RectTransformCloneSize : public Component {
public:
    Ref<Node> follow;
    /// Off, it only ever grows.
    bool smaller = false;
    bool FitWidth = true;
    bool FitHeight = true;
    /// Also takes the position, along each axis on which it took the size.
    bool applyPositon = true;
    /// With `applyPositon`, takes the whole position every frame.
    bool alwaysFocusPosition = false;

private:
    void whenCreated() override;
    void update() override;

    void fitTo(const Node& followed) const;
};
