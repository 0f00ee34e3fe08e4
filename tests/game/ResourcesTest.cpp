/*
 * Loads every template and scene, then asks for the pictures, sounds, texts and templates that the
 * catalogues and the source code name, so that a missing one fails here. The catalogues are walked
 * entry by entry. For the rest, the sources are joined into one text, patterns cut out the
 * stretches that may hold names, and the quoted strings in those stretches are looked up.
 */
#include <fstream>

#include <re2/re2.h>

#include "content/fighters/Characters.h"
#include "content/fighters/Weapons.h"
#include "core/achievements/ArchievementList.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/scene/GameLanguage.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "online/social/CountryList.h"
#include "support/GameTest.h"

namespace {

// Asking for what is missing is a fault, and a fault fails the test.

void buildAllContent(Playtest& game) {
    for (const std::string& name : resources().templateNames()) resources().loadTemplate(name);
    for (const std::string& name : world().sceneNames()) {
        game.load(name);
        // The scene runs for a while before the next one replaces it, so that what its objects ask
        // for once they are running is asked for too.
        game.wait(1);
    }
}

void askForWhatTheCataloguesName() {
    for (const auto& armor : ShopArmorList::armors()) {
        EXPECT_TRUE(armor.getImage() && armor.getAnimationImage() && armor.prefab()) << armor.ID;
    }
    for (const auto& listed : WeaponPref::weapons()) {
        SCOPED_TRACE(listed.resourceName);
        const figure::Weapon& weapon = figure::weapons().at(listed.index);
        EXPECT_TRUE(resources().loadTemplate(listed.resourceName));
        EXPECT_TRUE(Sprite::exists(weapon.missile.sprite)) << "what it throws has no picture";
        EXPECT_TRUE(Sprite::exists(weapon.card.sprite)) << "its card has no picture";
        EXPECT_TRUE(weapon.card.sky != Color{}) << "its card names no sky";
    }
    for (const figure::Character& character : figure::characters()) {
        // The skill is tested first because its weapon is read through it; a character without
        // either throws nothing to check.
        if (!character.skill || !character.skill->weapon) continue;
        const figure::Weapon& weapon = *character.skill->weapon;
        EXPECT_TRUE(Sprite::exists(weapon.missile.sprite)) << weapon.templateName << " throws no picture";
    }
    for (const auto& chest : ShopChestList::chests()) {
        EXPECT_TRUE(chest.getImage() && chest.getImageOpen());
        EXPECT_NE(GameLanguage::getText(chest.NameID), "");
    }
    for (const auto& entry : ArchievementList::instance().archievements)
        EXPECT_NE(entry.script().description(), "");
    for (const auto& country : CountryList::countries()) EXPECT_TRUE(country.getFlag()) << country.ID;
}

std::string allSources() {
    std::string text;
    // The path is relative, so the test must run from the folder that holds src; elsewhere the
    // iterator throws.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        text.append(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}

/// The texts in quotes within each stretch of the sources that `usage` captures.
std::vector<std::string> namesIn(re2::StringPiece sources, const RE2& usage) {
    static const RE2 kQuoted(R"re("([^"]+)")re");
    std::vector<std::string> names;
    // Both loops move a view along text that the caller owns, so that text must outlive the call.
    // The usage needs exactly one capturing group, hence the (?:...) groups in the patterns below.
    // One stretch may give several names: a captured `big ? "a" : "b"` gives a and b.
    for (re2::StringPiece stretch; RE2::FindAndConsume(&sources, usage, &stretch);) {
        for (std::string name; RE2::FindAndConsume(&stretch, kQuoted, &name);) names.push_back(name);
    }
    // Without this, renaming a function that a pattern looks for would leave nothing to check, and
    // the test would still pass.
    EXPECT_FALSE(names.empty()) << usage.pattern() << " no longer finds anything";
    return names;
}

/// Rules ask for some things only at a rare moment, so their names are read from the sources.
void askForWhatTheRulesName() {
    const std::string sources = allSources();
    // Captures from the opening bracket to the first comma or closing bracket. `play("hit", 2)`
    // gives "hit", while `play("hit-" + kind)` does not match, because a plus sign may not stand
    // in the capture.
    const std::string firstArgument = R"(\(([^,;+()]*)[,)])";
    for (const auto& name : namesIn(sources, R"((?:SoundController::play|playOneShot))" + firstArgument)) {
        EXPECT_TRUE(AudioClip::exists(name)) << name;
    }
    // Captures a constant's whole initialiser up to the semicolon, over line ends too, so each
    // name in a table such as `kHitSounds[] = {"a", "b"};` is checked.
    for (const auto& name : namesIn(sources, R"(k\w*Sound\w*(?:\[\])? = ([^;]*);)")) {
        EXPECT_TRUE(AudioClip::exists(name)) << name;
    }
    for (const auto& id : namesIn(sources, "GameLanguage::(?:getText|format)" + firstArgument))
        GameLanguage::getText(id);
    for (const auto& name :
         namesIn(sources, R"((?:[iI]nstantiate\w*|loadTemplate)(?:<\w+>)?)" + firstArgument)) {
        resources().loadTemplate(name);
    }
    for (const auto& name : namesIn(sources, R"(k\w*Template(?:\[\])? = ([^;]*);)"))
        resources().loadTemplate(name);
    // A name that is made from parts, such as "icon-medal-" and a rank, ends in a dash and is left out.
    for (const auto& name : namesIn(sources, R"re(("icon-[a-z0-9-]*[a-z0-9]"))re"))
        EXPECT_TRUE(Sprite::exists(name)) << name;
    // The capture keeps its quotation marks, since namesIn takes only what stands between a pair
    // of them.
    for (const auto& name : namesIn(sources, R"(\.\w*[sS]prite = ("[^"]*"))"))
        EXPECT_TRUE(Sprite::exists(name)) << name;
}

using ResourcesTest = GameTest;

TEST_F(ResourcesTest, EverythingThatIsAskedForByNameExists) {
    buildAllContent(*game);
    askForWhatTheCataloguesName();
    askForWhatTheRulesName();
}

}  // namespace
