/*
 * Turns marked-up text into characters that carry the colour and size in force where they stand.
 * The text is first made valid UTF-8 and then read from front to back: a tag that `OpenTags`
 * accepts changes the open colours or sizes and yields no character, while anything else yields
 * one. Colours and sizes are stacked apart, so their tags may overlap without nesting in each
 * other.
 */
#include "engine/draw/Markup.h"

#include <algorithm>
#include <charconv>

#include <utf8cpp/utf8.h>

namespace {

constexpr std::string_view kLessThan = "<lt>";
// In bytes, brackets included. It bounds the search for ">" after each "<"; a quoted colour with
// alpha takes 19.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 400;

template <class Number>
std::optional<Number> wholeNumber(std::string_view digits, int base) {
    // The whole input must be the number: empty, overflowing or trailing characters give none. A
    // leading minus passes for `int`.
    Number number{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number, base);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

/// What follows `opening` in a tag, without quotes; empty for another tag.
std::string_view valueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) return {};
    const std::string_view value = tag.substr(opening.size(), tag.size() - opening.size() - 1);
    const bool quoted =
        value.size() >= 2 && value[0] == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> colorOf(std::string_view value) {
    const auto bits = value.starts_with('#') ? wholeNumber<std::uint32_t>(value.substr(1), 16) : std::nullopt;
    // The length tells the forms apart, as leading zeros leave no trace in the number. `#FF000080`
    // splits into FF0000 and 0x80, an alpha of 128 / 255.
    if (bits && value.size() == std::string_view("#RRGGBB").size()) return Color::hex(*bits);
    if (bits && value.size() == std::string_view("#RRGGBBAA").size()) {
        return Color::hex(*bits >> 8, static_cast<float>(*bits & 0xFF) / 255);
    }
    return std::nullopt;
}

/// The values of the tags of one kind that are open.
template <class T>
class Nesting {
public:
    // No value means a malformed tag: nothing is stacked, and the false result leaves the tag in
    // the text.
    bool open(std::optional<T> value) {
        if (value) values_.push_back(*value);
        return value.has_value();
    }
    bool close() {
        if (values_.empty()) return false;
        values_.pop_back();
        return true;
    }
    std::optional<T> innermost() const { return values_.empty() ? std::optional<T>() : values_.back(); }

private:
    std::vector<T> values_;
};

struct OpenTags {
    Nesting<Color> colors;
    Nesting<float> sizes;

    /// Returns whether it is a valid tag.
    bool obey(std::string_view tag) {
        if (tag == "</color>") return colors.close();
        if (tag == "</size>") return sizes.close();
        if (const auto size = wholeNumber<int>(valueOf(tag, "<size="), 10)) {
            return sizes.open(std::clamp(*size, 1, kLargestSize));
        }
        return colors.open(colorOf(valueOf(tag, "<color=")));
    }
};

/// From "<" to ">", or empty.
std::string_view leadingTag(std::string_view text) {
    const std::size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
    return end == text.npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::vector<StyledCharacter> markup::parse(std::string_view text, bool withTags) {
    // The blank keeps a sequence that is cut short at the end from reading as the end of the input.
    std::string valid = utf8::replace_invalid(std::string(text) + ' ');
    if (valid.ends_with(' ')) valid.pop_back();

    std::vector<StyledCharacter> characters;
    OpenTags tags;
    const char* const end = valid.data() + valid.size();
    for (const char* next = valid.data(); next != end;) {
        const std::string_view tag = withTags ? leadingTag({next, end}) : std::string_view();
        if (!tag.empty() && tags.obey(tag)) {
            next += tag.size();
            continue;
        }
        characters.push_back({utf8::next(next, end), tags.colors.innermost(), tags.sizes.innermost()});
        // `obey` refuses `<lt>`, so its "<" has just been added as a character; this skips the
        // "lt>" that remains.
        if (tag == kLessThan) next += tag.size() - 1;
    }
    return characters;
}

std::string markup::escape(std::string_view text) {
    std::string escaped;
    // UTF-8 never has the byte of "<" inside a longer sequence, so bytes can be taken singly.
    for (const char& byte : text) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
    return escaped;
}
