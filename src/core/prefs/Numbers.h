#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

/// The sum, or the type's limit where the sum lies beyond it.
template <std::signed_integral T>
constexpr T saturatingAdd(T a, T b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

/// Empty unless the whole text is a decimal number that `T` can hold.
template <std::integral T>
std::optional<T> parseDecimal(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
