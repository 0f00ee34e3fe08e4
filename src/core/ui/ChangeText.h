#pragma once

#include "core/prefs/Numbers.h"
#include "engine/draw/Text.h"

/// Lets wired events set a text, or count with it.
class ChangeText : public Component {
public:
    Ref<Text> text;

    void changeText(const std::string& str) { text->text = str; }

    /// A text that is not a 32-bit number stays as it is, and a sum stops at the limits of one.
    void addValue(int add) {
        const auto value = parseDecimal<std::int32_t>(text->text);
        if (!value) return debugLog("Cannot add to \"{}\"", text->text);
        changeText(std::to_string(saturatingAdd(*value, add)));
    }
};
