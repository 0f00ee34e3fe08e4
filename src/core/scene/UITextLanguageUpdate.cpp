/*
 * Looks up `textID` once, at creation; on a node without a `Text` the component stays in place.
 */
#include "core/scene/UITextLanguageUpdate.h"

#include "core/scene/GameLanguage.h"
#include "engine/base/Letters.h"
#include "engine/draw/Text.h"

void UITextLanguageUpdate::whenCreated() {
    Text* label = find<Text>();
    if (!label) return;
    std::string text = GameLanguage::getText(textID);
    if (!isBlankText(text)) label->text = std::move(text);
    remove();
}
