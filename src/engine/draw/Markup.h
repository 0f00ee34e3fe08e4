#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

/// One character of a text, with what the markup around it says.
struct StyledCharacter {
    char32_t character;
    std::optional<Color> color;
    std::optional<float> size;
};

/// The tags `<color=…>` and `<size=…>`, which nest, and `<lt>` for a "<" that opens no tag.
namespace markup {

/// Bytes that are not UTF-8 become the replacement mark, and whatever is not a valid tag stays as it is.
/// Without `withTags` nothing is a tag.
std::vector<StyledCharacter> parse(std::string_view text, bool withTags);

std::string escape(std::string_view text);

}  // namespace markup
