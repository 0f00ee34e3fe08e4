/*
 * Checks how a text becomes placed letters: markup, invalid input, font choice, kerning, wrapping,
 * shrinking and fitted width. The tests add a Text to a node of a given size and then read its
 * layout, either letter by letter or joined into lines. Expected widths are measured from other
 * texts where possible, so that they do not depend on the font's exact numbers.
 */
#include <utf8cpp/utf8.h>

#include "engine/draw/Screen.h"
#include "engine/draw/Text.h"
#include "engine/draw/TextLayout.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TextTest : public EngineTest {
protected:
    static Text& add(std::string text, Vec2 room = {}, const TextStyle& style = {.size = 20}) {
        return world().addNode("Text").sized(room).add<Text>(std::move(text), style);
    }

    /// The letters that show, without blanks.
    static std::vector<std::string> linesOf(const Text& text) {
        std::vector<std::string> lines;
        // No letter can have this baseline, so the first one opens a line and lines.back() exists
        // before it is used. After that a line begins wherever the baseline differs from that of
        // the letter before.
        float baseline = kInfinity;
        for (const auto& letter : text.layout().letters) {
            if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
            utf8::append(letter.character, lines.back());
        }
        return lines;
    }

    static float widthOf(std::string text) { return add(std::move(text)).textBounds().width(); }
};

TEST_F(TextTest, MarkupNestsAndEnds) {
    const Text& text = add("a<color=#FF0000>b<size=42><color=\"#00ff0080\">c</color>d</size></color>e");
    const auto& letters = text.layout().letters;

    ASSERT_EQ(text.plainText(), "abcde");
    EXPECT_EQ(letters[1].color, Color::hex(0xFF0000));
    // The last two digits are the opacity: 0x80 is 128 of 255. Closing this colour brings back the
    // outer red for the d, while the size of 42 stays.
    EXPECT_EQ(letters[2].color, Color::hex(0x00FF00, 128 / 255.f));
    EXPECT_EQ(letters[3].color, Color::hex(0xFF0000));
    EXPECT_EQ(letters[3].size, 42);
    EXPECT_EQ(letters[4].color, std::nullopt);
    EXPECT_EQ(letters[4].size, 20);
}

TEST_F(TextTest, WhatIsNotAValidTagShowsAsWritten) {
    for (const char* written : {"1 < 2 > 0", "<color=#12>a", "<color=#GGGGGG>", "<size=>", "<size=9x>",
                                "</size>", "<b>", "<color="}) {
        EXPECT_EQ(add(written).plainText(), written);
    }
}

TEST_F(TextTest, OutsideTextCannotOpenOrCloseATag) {
    // Holds a closing tag, an opening tag and a lone bracket at the end, which must not join up
    // with the real closing tag that follows it.
    const std::string typed = "</color><size=99><lt>big<";
    const Text& quoted = add("<color=#FF0000>" + Text::literal(typed) + "</color>");
    EXPECT_EQ(quoted.plainText(), typed);
    EXPECT_EQ(quoted.layout().letters.back().color, Color::hex(0xFF0000));
    EXPECT_EQ(quoted.layout().letters.back().size, 20);

    Text& plain = add(typed);
    plain.markup = false;
    EXPECT_THAT(linesOf(plain), ElementsAre(typed));
}

TEST_F(TextTest, InvalidUtf8ShowsAsTheReplacementMark) {
    // The byte FF never occurs in UTF-8. Below, E4 announces three bytes but only two are there,
    // and the pair gives one mark, not two.
    EXPECT_EQ(add("a\xFFz").plainText(), "a\uFFFDz");
    EXPECT_EQ(add("cut \xE4\xBD").plainText(), "cut \uFFFD");
}

TEST_F(TextTest, EachLetterComesFromTheFirstFontThatHasIt) {
    const auto& letters = add("AЖ你\U0010FFFD\uFFFD").layout().letters;
    EXPECT_THAT((std::vector{letters[0].glyph.font, letters[1].glyph.font, letters[2].glyph.font}),
                ElementsAre(0, 1, 2));
    // No font here has U+10FFFD, so it must show the glyph of the replacement mark, and not glyph
    // 0, which fonts keep for missing characters.
    EXPECT_EQ(letters[3].glyph.index, letters[4].glyph.index);
    EXPECT_NE(letters[3].glyph.index, 0);
}

TEST_F(TextTest, IsKernedAndCentredOnItsCapitals) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.2f);
    EXPECT_FLOAT_EQ(add("H").layout().letters[0].pen.y, -20 * Fonts::kCapitalHeight / 2);
}

TEST_F(TextTest, WrapsBetweenWordsAndIdeographs) {
    // A smallest scale of 1 rules out shrinking, so wrapping is the only way to fit.
    const TextStyle wrapping{.size = 20, .wrap = true, .smallestScale = 1};
    EXPECT_THAT(linesOf(add("one two three\nfour", {90, 0}, wrapping)),
                ElementsAre("onetwo", "three", "four"));
    // Four characters of 20 would fit into 85, but the full stop would then begin the second line,
    // so the character before it moves down too.
    EXPECT_THAT(linesOf(add("一二三四。五六", {85, 0}, wrapping)), ElementsAre("一二三", "四。五六"));
    // Even a box narrower than a letter takes one letter to a line.
    EXPECT_THAT(linesOf(add("abc", {1, 0}, wrapping)), testing::SizeIs(3));
}

TEST_F(TextTest, ShrinksToFitAndThenEndsInAnEllipsis) {
    const float natural = widthOf("Achievements");
    const Text& shrunk = add("Achievements", {natural * 0.8f, 30});
    EXPECT_THAT(linesOf(shrunk), ElementsAre("Achievements"));
    EXPECT_NEAR(shrunk.textBounds().width(), natural * 0.8f, 0.1f);

    // A fit at 0.4 would need size 8, but shrinking stops at 12, which is 0.6 of 20, and the rest
    // is cut.
    const Text& cut = add("Achievements", {natural * 0.4f, 30});
    EXPECT_THAT(linesOf(cut), ElementsAre(testing::EndsWith("…")));
    EXPECT_FLOAT_EQ(cut.layout().letters[0].size, 12);
    EXPECT_LE(cut.textBounds().width(), natural * 0.4f);

    const Text& tall = add("one two three four five six seven eight", {60, 30}, {.size = 20, .wrap = true});
    EXPECT_THAT(linesOf(tall), ElementsAre("onetwo", testing::EndsWith("…")));
}

TEST_F(TextTest, ABoxLowerThanItsFontShowsTheFirstLine) {
    // This style starts the test program anew for the child process, instead of carrying on from a
    // fork of the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "on one line");
        const auto layOut = [wrap] {
            return linesOf(add("one two three", {200, 5}, {.size = 20, .wrap = wrap}));
        };
        // First in a process of its own, so that a crash is told as such.
        ASSERT_EXIT((layOut(), std::_Exit(0)), testing::ExitedWithCode(0), "")
            << "laying out a text in a box lower than its font crashed";
        EXPECT_THAT(layOut(), ElementsAre(testing::StartsWith("one")));
    }
}

TEST_F(TextTest, FittedWidthFollowsTheTextUpToItsLimit) {
    Text& text = add("7", {0, 30});
    text.fitsWidth = true;
    text.maxWidth = 100;
    frames();
    EXPECT_FLOAT_EQ(text.node().size().x, widthOf("7"));

    text.text = "A name that is far too long for its row";
    frames();
    // The accepted range is 90 to 100: close to the limit, with some room left because whole
    // letters are cut away.
    EXPECT_NEAR(text.node().size().x, 95, 5);

    // The address is kept to show that a change of window size leaves the same layout object in
    // use.
    const TextLayout* measured = &text.layout();
    screen().pixelSize = {2400, 1080};
    frames();
    EXPECT_EQ(&text.layout(), measured);
}

}  // namespace
