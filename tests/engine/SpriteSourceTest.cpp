/*
 * Checks that the pictures under assets read and rasterise without a reported fault, and that
 * broken ones report a fault naming their file. Both tests go through faultsOfDrawing, which
 * returns the faults collected while one file is read and drawn. The asset paths are relative, so
 * the working directory must hold that folder.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/SpriteSource.h"
#include "support/Faults.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kPixelsPerUnit = 2;

/// Reads and rasterises it as the game does, and gives the faults that this reported.
std::vector<std::string> faultsOfDrawing(const fs::path& file) {
    // Empties what earlier work has reported, so that the list returned below belongs to this file
    // alone.
    takeFaults();
    if (const auto source = SpriteSource::read(file.stem(), file)) source->rasterise(kPixelsPerUnit);
    return takeFaults();
}

std::string text(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(SpriteSourceTest, EveryPictureOfTheAssetsReadsAndDrawsSomething) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator("assets")) {
        const fs::path& file = entry.path();
        if (file.extension() != ".svg" && file.extension() != ".png") continue;
        ++pictures;
        EXPECT_THAT(faultsOfDrawing(file), IsEmpty()) << file;
    }
    // Without a count, a folder that holds no pictures would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(pictures, 100);
}

TEST(SpriteSourceTest, APictureThatCannotBeReadOrDrawsNothingIsAFaultThatNamesItsFile) {
    const std::string whole = text("assets/sprites/weapons/held-shovel.svg");
    // text() gives an empty string when the file cannot be opened, and the cuts below would then
    // mean nothing.
    ASSERT_THAT(whole, HasSubstr("</svg>"));
    struct Case {
        const char* slip;
        std::string content;
        const char* fault;
    };
    const Case cases[] = {
        {"cut off halfway, drawing some of it", whole.substr(0, whole.size() / 2), "Cut-off"},
        {"cut off after its head, drawing none of it", whole.substr(0, whole.find('>') + 1), "draws nothing"},
        {"whole but without a shape", R"(<svg viewBox="0 0 20 20"><g/></svg>)", "draws nothing"},
        {"no picture at all", "not a picture", "Unreadable"},
    };
    const TemporaryFolder folder;
    for (const auto& [slip, content, fault] : cases) {
        SCOPED_TRACE(slip);
        const fs::path file = folder.path() / "held-broken.svg";
        // The unnamed stream closes at the end of this statement, so the content is written out
        // before the file is read.
        std::ofstream(file, std::ios::binary) << content;
        EXPECT_THAT(faultsOfDrawing(file), Contains(AllOf(HasSubstr(fault), HasSubstr(file.string()))));
    }
}

}  // namespace
