#pragma once

#include "engine/scene/Component.h"

/// Puts a localised text into its node's `Text` at creation, and removes itself. A text that is missing or
/// blank leaves the designed one.
class UITextLanguageUpdate : public Component {
public:
    explicit UITextLanguageUpdate(std::string textID = {}) : textID(std::move(textID)) {}

    std::string textID;

private:
    void whenCreated() override;
};
