#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The badge of an item button: its child "Number" while the player holds some, else "PriceLayout".
/// Add it once those children are there.
class ItemNumberCountController : public Component {
public:
    explicit ItemNumberCountController(std::string type = {}) : type(std::move(type)) {}

    /// A kind that `itemStock` knows.
    std::string type;

    void UpdateNumberCount();

private:
    void whenEnabled() override { UpdateNumberCount(); }
    void firstFrame() override { UpdateNumberCount(); }
};
