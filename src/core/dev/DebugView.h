#pragma once

#include "engine/draw/Text.h"

/// Marks a text that a developer may write into.
class DebugView : public Component {
public:
    /// When unset, the text of its own node.
    Ref<Text> text;

private:
    void whenCreated() override {
        if (!text) text = find<Text>();
    }
};
