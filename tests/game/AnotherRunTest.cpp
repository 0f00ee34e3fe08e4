#include <fstream>
#include <sstream>
#include <string_view>

#include "playtest/Commands.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

constexpr SystemLanguage kGerman{15, "German"};

/// The English texts, with those named here in German. The game ships no half-translated language, so the
/// test makes its own.
const std::map<std::string, std::string> kGermanTexts{
    {"SSStartHere", "Hier beginnen!"},
    {"ShopWeaponAxeName", "Axt"},
};

/// The playtest driver installed beside the assets, with a German file of texts beside the English one, as
/// the build installs it: a copy of the program finds the assets beside its own folder.
void installInGerman(const fs::path& folder) {
    const fs::path program = besideTheTests("quiverling-playtest");
    fs::create_directory(folder / "bin");
    fs::copy_file(program, folder / "bin" / program.filename());

    const fs::path installed = Engine::installedAssetFolder();
    const fs::path assets = folder / "assets";
    fs::create_directories(assets / "Language");
    for (const auto& entry : fs::directory_iterator(installed)) {
        if (entry.path().filename() != "Language")
            fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    }
    std::ifstream english(installed / "Language" / "10.txt");
    std::ofstream german(assets / "Language" / "15.txt");
    for (std::string line; std::getline(english, line);) {
        const auto translated = kGermanTexts.find(line.substr(0, line.find('|')));
        german << (translated == kGermanTexts.end() ? line : translated->first + "|" + translated->second)
               << '\n';
    }
}

/// What a player does in a new game, and what the game shows, each answered in a line: the daily reward,
/// the start scene, the shop's weapons and the choice of characters.
constexpr std::string_view kLooks = R"(wait 1
texts
tap CollectButton
wait 3
tap close
wait 2
texts
buttons
state
tap showShopCoin
wait 1
tap Tabs/Weapons
wait 1
texts
tap Panel/close
wait 1
tap playButton
wait 2
texts
buttons
state)";

/// A game that starts after another in the same process, as the tests do, on another profile and in another
/// language, is what the first game of a new process would be.
class AnotherRunTest : public GameTest {
protected:
    AnotherRunTest() { installInGerman(install.path()); }
    ~AnotherRunTest() override { game.reset(); }

    /// Quits, and starts a game in German on a new profile.
    void restartInGerman() {
        for (const TemporaryFolder* folder : {&germanProfile, &newProcessProfile}) startAtOneMoment(*folder);
        settings.profile = germanProfile.path();
        options.language = kGerman;
        options.assetFolder = install.path() / "assets";
        restart();
    }

    /// The same game in a process of its own, on a profile of its own.
    Process newProcessInGerman() {
        return Process(
            install.path() / "bin" / "quiverling-playtest",
            {"--profile", newProcessProfile.path(), "--server", fmt::format("127.0.0.1:{}", kPortOfNoServer)},
            {"LANG=de_DE.UTF-8", "LANGUAGE="});
    }

    /// Plays the looks, and gives the answer to each. With a `newProcess`, which plays them alongside, each
    /// answer must be the one that it gives.
    std::vector<std::string> play(Process* newProcess = nullptr) {
        std::vector<std::string> answers;
        std::istringstream looks{std::string(kLooks)};
        for (std::string look; std::getline(looks, look);) {
            answers.push_back(runCommand(*game, look));
            if (!newProcess) continue;
            newProcess->writeLine(look);
            EXPECT_EQ(answers.back(), newProcess->readLine()) << "after " << look;
        }
        return answers;
    }

    /// A game on the profile starts then, as its driver carries the clock from run to run and never sets it
    /// back: later than the machine's own, so that this game and the new process start at one moment.
    static void startAtOneMoment(const TemporaryFolder& profile) {
        constexpr auto kLater = std::chrono::years(100);
        std::ofstream(profile.path() / "playtest-clock")
            << std::chrono::duration_cast<std::chrono::milliseconds>(kTestClockStart.time_since_epoch() +
                                                                     kLater)
                   .count();
    }

    const TemporaryFolder install;
    const TemporaryFolder germanProfile;
    const TemporaryFolder newProcessProfile;
};

TEST_F(AnotherRunTest, IsWhatTheFirstGameOfANewProcessWouldBe) {
    EXPECT_THAT(play(), Contains(HasSubstr(R"("text":"Axe")")));

    restartInGerman();
    Process newProcess = newProcessInGerman();
    const std::vector<std::string> answers = play(&newProcess);
    EXPECT_TRUE(newProcess.finish());
    EXPECT_THAT(answers, Contains(HasSubstr(R"("text":"Hier beginnen!")"))) << "the start scene's guide";
    EXPECT_THAT(answers, Contains(HasSubstr(R"("text":"Axt")"))) << "the shop's weapons";
}

}  // namespace
