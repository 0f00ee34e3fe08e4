/*
 * Builds a table of ids and texts for the device's language and looks words up in it. `gameTexts`
 * fills it once per run through `loadLanguage`, which finds the file, and the `GameTexts`
 * constructor splits that into entries. Lookups then search the entries in order.
 */
#include "core/scene/GameLanguage.h"

#include <algorithm>
#include <optional>

#include "engine/base/Letters.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/scene/Resources.h"

namespace {

/// Takes what comes before the next separator, and the separator, off the front of `rest`.
std::string_view takeUpTo(char separator, std::string_view& rest) {
    // Without a separator `find` gives `npos`, and `substr` takes all that is left.
    const std::string_view front = rest.substr(0, rest.find(separator));
    // The limit matters for the last piece: after "a|" is taken from "a|b", "b" is 1 character
    // long and removing 2 would overrun.
    rest.remove_prefix(std::min(front.size() + 1, rest.size()));
    return front;
}

std::string withLineBreaks(std::string_view escaped) {
    constexpr std::string_view kEscape = "\\n";
    std::string text(escaped);
    for (auto at = text.find(kEscape); at != text.npos; at = text.find(kEscape, at)) {
        text.replace(at, kEscape.size(), "\n");
    }
    return text;
}

}  // namespace

GameLanguage::GameTexts::GameTexts(std::string_view file) {
    while (!file.empty()) {
        std::string_view line = takeUpTo('\n', file);
        const std::string_view id = takeUpTo('|', line);
        // A further separator ends the text, so "ok|Fine|x" gives "Fine".
        const std::string_view text = takeUpTo('|', line);
        if (id.empty() || text.empty()) continue;
        values.push_back({.name = std::string(id), .text = withLineBreaks(text)});
    }
}

std::string GameLanguage::GameTexts::getText(std::string_view id) const {
    // An empty id gives the empty text without reporting a fault.
    if (id.empty()) return {};
    if (const GameText* entry = find(id)) return entry->text;
    reportFault("Error text at nameID={}", id);
    return {};
}

std::string GameLanguage::GameTexts::getFont(std::string_view id) const {
    if (id.empty()) return {};
    if (const GameText* entry = find(id)) return entry->font;
    reportFault("Error FONT at nameID={}", id);
    return {};
}

// The pointer leads into `values`, so it holds only until that vector changes.
const GameLanguage::GameText* GameLanguage::GameTexts::find(std::string_view id) const {
    const auto match = std::ranges::find_if(
        values, [id](const GameText& entry) { return equalIgnoringCase(entry.name, id); });
    return match == values.end() ? nullptr : &*match;
}

const GameLanguage::GameTexts& GameLanguage::gameTexts() {
    static PerRun<std::optional<GameTexts>> table;
    if (!table) table.emplace(loadLanguage(device().systemLanguage()));
    return *table;
}

GameLanguage::GameTexts GameLanguage::loadLanguage(SystemLanguage language) {
    const std::string file = loadLanguageFile(language);
    // An empty file counts as a missing one. If English yields nothing either, the table has no
    // entries.
    return GameTexts(file.empty() ? loadLanguageFile(kEnglish) : file);
}

std::string GameLanguage::loadLanguageFile(SystemLanguage language) {
    const auto [number, name] = language;
    // The first file found wins: by the language's number, then its name in lower case, then the
    // name as it stands.
    for (const std::string& stem : {std::to_string(number), lowerCase(name), std::string(name)}) {
        if (auto file = resources().loadText(std::string(languageFolder) + stem)) return *file;
    }
    return {};
}
