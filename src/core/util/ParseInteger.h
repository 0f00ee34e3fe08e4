#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

/// Unset unless the whole text is a decimal number that fits `T`.
template <std::integral T>
std::optional<T> parseInteger(std::string_view text) {
    T value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}
