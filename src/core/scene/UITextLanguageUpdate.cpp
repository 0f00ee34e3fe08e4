#include "core/scene/UITextLanguageUpdate.h"

#include "core/scene/GameLanguage.h"
#include "engine/draw/Text.h"

void UITextLanguageUpdate::whenCreated() {
    Text* label = find<Text>();
    if (!label) return;
    std::string text = GameLanguage::getText(textID);
    if (text.find_first_not_of(" \t\r\n") != text.npos) label->text = std::move(text);
    remove();
}
