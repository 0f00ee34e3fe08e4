#pragma once

#include "engine/scene/Component.h"

/// Collapses the parent's rectangle whenever its own changes size, for whatever sizes the parent to do so
/// anew.
class ParentSizeUpdate : public Component {
public:
    bool horizontal = true;
    bool vertical = true;

private:
    void whenResized() override {
        Node* parent = node().parent();
        if (parent && horizontal) parent->setWidth(0);
        if (parent && vertical) parent->setHeight(0);
    }
};
