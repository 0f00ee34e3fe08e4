#include <fstream>

#include "support/ShopTest.h"

namespace {

namespace fs = std::filesystem;

constexpr SystemLanguage kGerman{15, "German"};

/// The English texts, with those named here in German. The game ships no half-translated language, so the
/// test makes its own.
const std::map<std::string, std::string> kGermanTexts{
    {"SSStartHere", "Hier beginnen!"},
    {"ShopWeaponAxeName", "Axt"},
};

/// The installed assets, with a German file of texts beside the English one.
void makeGermanAssets(const fs::path& folder) {
    const fs::path installed = Engine::installedAssetFolder();
    for (const auto& entry : fs::directory_iterator(installed)) {
        if (entry.path().filename() != "Language")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    fs::create_directory(folder / "Language");
    std::ifstream english(installed / "Language" / "10.txt");
    std::ofstream german(folder / "Language" / "15.txt");
    for (std::string line; std::getline(english, line);) {
        const auto translated = kGermanTexts.find(line.substr(0, line.find('|')));
        german << (translated == kGermanTexts.end() ? line : translated->first + "|" + translated->second)
               << '\n';
    }
}

/// A game that starts after another in the same process, as the tests do, on another profile and in another
/// language, speaks its own language, as the first game of a new process would.
class AnotherRunTest : public ShopTest {
protected:
    AnotherRunTest() { makeGermanAssets(germanAssets.path()); }
    ~AnotherRunTest() override { game.reset(); }

    /// Quits, and starts a game in German on a new profile.
    void restartInGerman() {
        settings.profile = otherProfile.path();
        options.language = kGerman;
        options.assetFolder = germanAssets.path();
        restart();
    }

    std::string weaponName(const std::string& weapon) {
        openShop("Weapons");
        return textAt(weapon + "/Name");
    }

    const TemporaryFolder germanAssets;
    const TemporaryFolder otherProfile;
};

TEST_F(AnotherRunTest, SpeaksItsOwnLanguage) {
    EXPECT_EQ(weaponName("StickmanAxe"), "Axe");

    restartInGerman();
    game->wait(0.5f);
    EXPECT_TRUE(shows("Hier beginnen!")) << "the start scene's guide on a new profile";
    enterMenu();
    EXPECT_EQ(weaponName("StickmanAxe"), "Axt");
}

}  // namespace
