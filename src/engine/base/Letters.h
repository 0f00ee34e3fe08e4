/*
 * Changes and compares text by its ASCII letters, leaving other bytes, such as those of UTF-8
 * sequences, as they are.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// For names and keys. Only ASCII letters have a case here, whatever the locale.

constexpr char lowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

inline std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerLetter);
    return result;
}

inline std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return result;
}

// Texts of different lengths are unequal. "Ab" equals "aB", and nothing is copied to find out.
constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerLetter, lowerLetter);
}

/// Empty, or nothing but white space.
constexpr bool isBlankText(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// Lowers copies of both texts, so it allocates for long ones. An empty `part` is found in every
// text.
inline bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return lowerCase(text).find(lowerCase(part)) != std::string::npos;
}
