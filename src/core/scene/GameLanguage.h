#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/platform/SystemLanguage.h"

/// The game's words, in the device's language or else in English.
class GameLanguage {
public:
    struct GameText {
        std::string font;
        std::string name;
        std::string text;
    };

    /// The table of one language. Ids are compared without regard to case and the first match wins; one that
    /// is missing is a fault and gives the empty text.
    class GameTexts {
    public:
        /// Reads lines of `id|text`, where `\n` in a text breaks the line. Any other line is skipped.
        explicit GameTexts(std::string_view file);

        /// Empty: a file names no fonts.
        std::string defaultFont;
        std::vector<GameText> values;

        std::string getText(std::string_view id) const;
        std::string getFont(std::string_view id) const;

    private:
        const GameText* find(std::string_view id) const;
    };

    static constexpr std::string_view languageFolder = "Language/";

    static std::string getText(std::string_view id) { return gameTexts().getText(id); }
    /// The text with the values put in for its `{0}`, `{1}` and so on.
    template <class... Values>
    static std::string format(std::string_view id, const Values&... values) {
        return fmt::format(fmt::runtime(getText(id)), values...);
    }

    /// Read on first use in a run, in the language of that run's device, and kept until the run ends.
    static const GameTexts& gameTexts();
    /// The table for that language, or the English one when it has no file.
    static GameTexts loadLanguage(SystemLanguage language);

private:
    static std::string loadLanguageFile(SystemLanguage language);
};
