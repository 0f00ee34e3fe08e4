#pragma once

#include "battle/items/ItemStock.h"
#include "engine/draw/Text.h"

/// Shows, beside the wheel, how many items of one kind the player holds.
class SpinItemViewController : public Component {
public:
    SpinItemViewController(std::string type, Text& text) : type(std::move(type)), text(text) {}

    /// A kind that `itemStock` knows.
    std::string type;
    Ref<Text> text;

    void UpdateView() { text->text = std::to_string(itemStock(type)); }

private:
    void firstFrame() override { UpdateView(); }
};
