#pragma once

#include <string_view>

/// A language that a device can be set to. Language files are named after its number or its name.
struct SystemLanguage {
    int number;
    std::string_view name;

    bool operator==(const SystemLanguage&) const = default;

    /// By ISO 639 and ISO 3166 codes: ("pt", "BR"). One that is not listed is `kUnknownLanguage`.
    static SystemLanguage ofLocale(std::string_view language, std::string_view country = {});
};

inline constexpr SystemLanguage kEnglish{10, "English"};
inline constexpr SystemLanguage kUnknownLanguage{42, "Unknown"};
