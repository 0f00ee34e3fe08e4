/*
 * These tests check how language tables are parsed, how a label takes its text from them, which
 * file is chosen for a language, and whether the shipped files are complete. The completeness test
 * reads the files through the game's own parser, so it judges them by the same rules as the game.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "core/scene/GameLanguage.h"
#include "core/scene/UITextLanguageUpdate.h"
#include "engine/draw/Text.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Language = EngineTest;

/// Each as it is written, by its lower case, since the game compares them without regard to case.
std::map<std::string, std::string> idsIn(const std::filesystem::path& file) {
    // A file that cannot be opened yields an empty table, not an error, so callers must check for
    // that.
    std::ifstream in(file);
    const GameLanguage::GameTexts table(std::string(std::istreambuf_iterator<char>(in), {}));
    std::map<std::string, std::string> ids;
    for (const auto& entry : table.values) {
        std::string lower = entry.name;
        // The parameter is unsigned because tolower is undefined for negative values, which bytes
        // beyond ASCII can be as plain char.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        ids.emplace(lower, entry.name);
    }
    return ids;
}

}  // namespace

TEST_F(Language, ReadsLinesOfAnIdAndAText) {
    // The text ends at a second bar, so a1 gives "x", and the later A1 does not replace it. Spaces
    // and the carriage return are kept, and a written-out \n becomes a line break.
    const GameLanguage::GameTexts table("a1|x|y\nb2|\n\n|z\nplain\nA1|late\n c | d \r\nc3|one\\ntwo\\n");

    EXPECT_EQ(table.values.size(), 4u);
    EXPECT_EQ(table.getText("A1"), "x");
    EXPECT_EQ(table.getText(" c "), " d \r");
    EXPECT_EQ(table.getText("c3"), "one\ntwo\n");
    EXPECT_EQ(table.getText(""), "");
    EXPECT_EQ(table.getText("b2"), "");
    // Only the empty text of b2 is reported; asking for an empty id gives an empty text silently.
    EXPECT_THAT(takeFaults(), ElementsAre("Error text at nameID=b2"));
}

TEST_F(Language, ALabelKeepsItsDesignedTextWhenThereIsNoOther) {
    const auto labelled = [](const char* id) -> Node& {
        Node& node = world().addNode("Label");
        node.add<Text>("designed");
        node.add<UITextLanguageUpdate>(id);
        return node;
    };
    // The text is in place as soon as the component is added, without a frame. The component
    // removes itself later.
    Node& known = labelled("ShopWeaponAxeName");
    EXPECT_EQ(known.get<Text>().text, "Axe");
    EXPECT_EQ(labelled("Nonsense").get<Text>().text, "designed");
    EXPECT_EQ(takeFaults().size(), 1u);
    frames();
    EXPECT_EQ(known.find<UITextLanguageUpdate>(), nullptr);
}

TEST(LanguageFiles, AreFoundByNumberThenByNameAndElseInEnglish) {
    const TemporaryFolder assets;
    const Resources files(assets.path());
    const auto french = [] { return GameLanguage::loadLanguage({14, "French"}); };
    EXPECT_THAT(french().values, testing::IsEmpty());

    std::filesystem::create_directory(assets.path() / "Language");
    // The files are written from the least to the most preferred, so each new one must win over
    // those already there.
    for (const std::string stem : {"10", "French", "french", "14"}) {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before it is read.
        std::ofstream(assets.path() / "Language" / (stem + ".txt")) << "file|" << stem;
        EXPECT_EQ(french().getText("file"), stem);
    }
}

// A file that lacks an id shows an empty text in that language alone, which no test in English would see.
TEST_F(Language, EveryFileHasEveryIdOfEnglish) {
    const std::filesystem::path folder = "assets/Language";
    const auto english = idsIn(folder / "10.txt");
    // With an empty English table the loop below would compare nothing and pass.
    ASSERT_FALSE(english.empty());
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt") continue;
        const auto ids = idsIn(file.path());
        for (const auto& [lower, id] : english)
            EXPECT_TRUE(ids.contains(lower)) << file.path().filename() << " lacks " << id;
    }
}
