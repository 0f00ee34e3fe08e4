/*
 * Edits a line of text at its end. The focus lives in the router's `focusedField`, not here, so a
 * field that takes it thereby takes it from another. `type` and `pressKey` change `text` and raise
 * the events, and `lateUpdate` then brings label, placeholder and caret into line.
 */
#include "engine/ui/InputField.h"

#include <utf8cpp/utf8.h>

#include "engine/ui/InputRouter.h"

namespace {

constexpr double kBlinkPeriod = 1;

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

std::u32string decode(const std::string& text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

}  // namespace

void InputField::beginEditing() {
    inputRouter().focusedField = this;
}

void InputField::endEditing() {
    // Only the holder may clear the focus; otherwise disabling one field would end the typing in
    // another.
    if (isEditing()) inputRouter().focusedField = nullptr;
}

bool InputField::isEditing() const {
    return inputRouter().focusedField == this;
}

void InputField::type(const std::string& typed) {
    std::u32string characters = decode(text);
    for (const char32_t character : decode(typed)) {
        if (!isControl(character) && std::ssize(characters) < characterLimit) characters += character;
    }
    text = utf8::utf32to8(characters);
    onChanged(text);
}

void InputField::pressKey(Key key) {
    if (key == Key::Enter) {
        endEditing();
        onSubmit(text);
    } else if (key == Key::Backspace && !text.empty()) {
        // Decoded first, so that a letter of several bytes goes as a whole: "é" takes two in
        // UTF-8.
        std::u32string characters = decode(text);
        characters.pop_back();
        text = utf8::utf32to8(characters);
        onChanged(text);
    }
}

void InputField::lateUpdate() {
    label->markup = false;
    label->text = text;
    if (placeholder) placeholder->setActive(text.empty());
    if (!caret) return;
    caret->setActive(isEditing() && std::fmod(gameTime().realNow(), kBlinkPeriod) < kBlinkPeriod / 2);
    caret->setPosition({label->textBounds().max.x + caret->size().x, caret->position().y});
}
