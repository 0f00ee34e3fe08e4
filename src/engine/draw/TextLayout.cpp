/*
 * Turns marked-up text into positioned letters. The constructor parses the text, measures it once
 * at full size into one line of cells for each paragraph, and builds a `Block` that breaks these
 * into lines. While the block does not fit, a new one is built for a smaller scale; what still
 * does not fit at the smallest scale is cut off with an ellipsis. Cells are never resized: the
 * block divides the room by the scale instead, and `place` multiplies by the scale at the end.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/draw/Markup.h"

namespace {

/// In ems. A line's capitals sit in the middle of its height.
constexpr float kLineHeight = 1.25f;
/// Texts shrink by steps, so that they come in few sizes and share their rasterised glyphs.
constexpr float kShrinkStep = 0.05f;
// Slack for rounding in the sums, so that a text exactly as wide or as high as its room still
// fits.
constexpr float kTolerance = 0.01f;
constexpr char32_t kEllipsis = U'…';

/// A character with its measures at full size.
struct Cell {
    char32_t character;
    Glyph glyph;
    float size;
    std::optional<Color> color;
    float advance = 0;
    /// Against the cell before it.
    float kerning = 0;
};

using Line = std::vector<Cell>;

bool isBlank(char32_t character) {
    return character == ' ' || character == U'\u3000';
}

/// Controls, zero-width and direction marks, and variation selectors.
bool isInvisible(char32_t c) {
    // The newline is spared because `measure` ends a paragraph at it.
    return (c < ' ' && c != '\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

/// Of the scripts that are written without blanks.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool mayBreakBetween(char32_t left, char32_t right) {
    constexpr std::u32string_view kNeverFirst = U",.!?:;)、。，．！？：；）」』】》…ー々ゃゅょっャュョッ";
    constexpr std::u32string_view kNeverLast = U"(（「『【《";
    // No break comes before a blank, so a run of blanks stays with the word on its left and hangs
    // over the end of that line.
    if (isBlank(right) || kNeverFirst.find(right) != kNeverFirst.npos) return false;
    if (kNeverLast.find(left) != kNeverLast.npos) return false;
    return isBlank(left) || isIdeographic(left) || isIdeographic(right);
}

Cell cellFor(char32_t character, float size, std::optional<Color> color) {
    const Glyph glyph = fonts().glyphFor(character);
    return {character, glyph, size, color, fonts().advance(glyph) * size};
}

/// One line for each paragraph.
std::vector<Line> measure(const std::vector<StyledCharacter>& characters, float baseSize) {
    // Starting with one paragraph gives an empty text one empty line. Likewise "a\n" gives two
    // lines, the second one empty.
    std::vector<Line> paragraphs(1);
    for (const auto& [written, color, size] : characters) {
        const char32_t character = written == '\t' ? U' ' : written;
        if (character == '\n') {
            paragraphs.emplace_back();
        } else if (!isInvisible(character)) {
            Line& line = paragraphs.back();
            Cell cell = cellFor(character, size.value_or(baseSize), color);
            // The cell before is the last one kept, so an invisible character between two letters
            // does not undo their kerning.
            if (!line.empty()) cell.kerning = fonts().kerning(line.back().character, character) * cell.size;
            line.push_back(cell);
        }
    }
    return paragraphs;
}

float widthOf(std::span<const Cell> cells) {
    float width = 0;
    for (const Cell& cell : cells) width += cell.kerning + cell.advance;
    return width;
}

/// How many of the cells fit into `width`. Blanks may hang over the end.
std::size_t countFitting(std::span<const Cell> cells, float width) {
    // With cells 4 wide and a width of 10, what is left runs 6, 2, -2, so two fit. A blank beyond
    // the end does not stop the count; the next visible character does, and the blanks before it
    // are counted in.
    for (std::size_t count = 0; count < cells.size(); ++count) {
        width -= cells[count].kerning + cells[count].advance;
        if (width < -kTolerance && !isBlank(cells[count].character)) return count;
    }
    return cells.size();
}

void dropTrailingBlanks(Line& line) {
    while (!line.empty() && isBlank(line.back().character)) line.pop_back();
}

/// The lines of a text, at full size, in a room that is larger by as much as the text will be shrunk.
class Block {
public:
    // At a scale of 0.8, a room 100 wide counts as 125 wide. A side without a limit becomes
    // infinite, so the comparisons below need no special case.
    Block(const std::vector<Line>& paragraphs, const TextLayout::Settings& settings, float scale)
        : baseSize_(settings.size) {
        for (int axis : {0, 1})
            room_[axis] = settings.room[axis] > 0 ? settings.room[axis] / scale : kInfinity;
        for (const Line& paragraph : paragraphs) {
            settings.wrap ? addWrapped(paragraph) : lines_.push_back(paragraph);
        }
    }

    const std::vector<Line>& lines() const { return lines_; }

    float heightOf(const Line& line) const {
        return kLineHeight * (line.empty() ? baseSize_ : std::ranges::max(line, {}, &Cell::size).size);
    }

    // A split word counts as not fitting although its pieces are narrow enough, because a smaller
    // scale may keep it whole.
    bool fits() const {
        return !splitsWord_ && countFittingLines() == lines_.size() &&
               std::ranges::none_of(lines_, [this](const Line& line) { return isTooWide(line); });
    }

    /// Cuts off what does not fit. The first line always stays.
    void truncate() {
        // Surplus lines go first, and the last one kept shows the cut even if it was narrow enough
        // itself. The width check then catches lines that could not be wrapped.
        const std::size_t kept = std::max<std::size_t>(countFittingLines(), 1);
        if (kept < lines_.size()) {
            lines_.resize(kept);
            endInEllipsis(lines_.back());
        }
        for (Line& line : lines_) {
            if (isTooWide(line)) endInEllipsis(line);
        }
    }

private:
    bool isTooWide(const Line& line) const { return countFitting(line, room_.x) < line.size(); }

    std::size_t countFittingLines() const {
        // At size 16 a line is 20 high and the gaps give back 4, so a room 36 high holds two
        // lines: 36 + 4 - 40 = 0.
        float left = room_.y + (kLineHeight - 1) * baseSize_;  // The outer gaps need no room.
        std::size_t count = 0;
        while (count < lines_.size() && (left -= heightOf(lines_[count])) > -kTolerance) ++count;
        return count;
    }

    void addWrapped(std::span<const Cell> rest) {
        // The body runs before the test so that an empty paragraph still adds its empty line.
        do {
            const std::size_t count = lengthOfFirstLine(rest);
            Line& line = lines_.emplace_back(rest.begin(), rest.begin() + count);
            rest = rest.subspan(count);
            // Blanks are dropped where the text was wrapped; those at the end of a paragraph stay
            // and count in its width.
            if (!rest.empty()) dropTrailingBlanks(line);
        } while (!rest.empty());
    }

    std::size_t lengthOfFirstLine(std::span<const Cell> cells) {
        const std::size_t fitting = countFitting(cells, room_.x);
        if (fitting == cells.size()) return fitting;
        // Walks back from the first cell that does not fit to the nearest allowed break.
        // `cells[count]` exists, since `fitting` is less than the size here.
        for (std::size_t count = fitting; count > 0; --count) {
            if (mayBreakBetween(cells[count - 1].character, cells[count].character)) return count;
        }
        splitsWord_ = true;
        // Takes at least one cell, even in a room narrower than a character; otherwise
        // `addWrapped` would never end.
        return std::max<std::size_t>(fitting, 1);
    }

    void endInEllipsis(Line& line) const {
        Cell ellipsis = cellFor(kEllipsis, line.empty() ? baseSize_ : line.back().size, {});
        // Leaves room for the ellipsis. If the room is narrower than that, nothing of the line
        // stays and the ellipsis stands alone. Its size comes from the line's old last cell, its
        // colour from the last one kept.
        line.resize(countFitting(line, room_.x - ellipsis.advance));
        dropTrailingBlanks(line);
        if (!line.empty()) ellipsis.color = line.back().color;
        line.push_back(ellipsis);
    }

    float baseSize_;
    Vec2 room_;
    std::vector<Line> lines_;
    bool splitsWord_ = false;
};

// The origin is the aligned point and y points up. For a block of 100 by 20, an `align` of {0.5,
// 0.5} gives bounds from {-50, -10} to {50, 10}, before scaling.
void place(TextLayout& layout, const Block& block, float scale) {
    const Vec2 align = layout.settings.align;
    Vec2 size;
    for (const Line& line : block.lines())
        size = {std::max(size.x, widthOf(line)), size.y + block.heightOf(line)};
    layout.bounds = {-size * align * scale, size * (Vec2{1, 1} - align) * scale};
    layout.lineCount = static_cast<int>(block.lines().size());

    float top = size.y * (1 - align.y);
    for (const Line& line : block.lines()) {
        const float height = block.heightOf(line);
        const float capitals = height / kLineHeight * Fonts::kCapitalHeight;
        // Each line is aligned by its own width. If a line is 20 high and its capitals 12, the
        // baseline lies 16 below the top, which leaves 4 above and below them.
        Vec2 pen{-widthOf(line) * align.x, top - (height + capitals) / 2};
        for (const Cell& cell : line) {
            pen.x += cell.kerning;
            if (!isBlank(cell.character)) {
                layout.letters.push_back(
                    {cell.character, cell.glyph, pen * scale, cell.size * scale, cell.color});
            }
            pen.x += cell.advance;
        }
        top -= height;
    }
}

}  // namespace

TextLayout::TextLayout(std::string text, const Settings& settings)
    : text(std::move(text)), settings(settings) {
    // Reads the member, because the parameter of the same name has been moved from.
    const std::vector<Line> paragraphs = measure(markup::parse(this->text, settings.markup), settings.size);
    // The lower bound keeps the scale above zero, as the block divides by it.
    const float smallest = std::max(settings.smallestScale, kShrinkStep);
    float scale = 1;
    Block block(paragraphs, settings, scale);
    // Lines are broken anew at each scale, since a larger room may hold more words in a line. With
    // a smallest scale of 0.88 the steps are 0.95, 0.9 and 0.88.
    while (!block.fits() && scale > smallest) {
        scale = std::max(scale - kShrinkStep, smallest);
        block = Block(paragraphs, settings, scale);
    }
    block.truncate();
    place(*this, block, scale);
}
