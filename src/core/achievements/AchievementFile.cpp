/*
 * Turns an achievement's name into a loaded object. The part of the name before its first digit
 * chooses the class, and the JSON file of the full name fills the fields. load registers readFile
 * as the loader of a name that has none yet and then leaves the loading to the resource store. A
 * missing file, bad JSON or an unknown kind comes out as an exception.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "core/achievements/AchievementKinds.h"
#include "engine/scene/Resources.h"

namespace {

using Achievement = std::shared_ptr<ArchievementInterface>;

template <class Kind>
Achievement make() {
    // The return converts to the base pointer, so every instantiation has the one signature that
    // the table holds.
    return std::make_shared<Kind>();
}

Achievement makeKindOf(const std::string& assetName) {
    static const std::map<std::string, Achievement (*)()> kinds = {
        {"KillEnemyArchievement", make<KillEnemyArchievement>},
        {"HeadshotArchievement", make<HeadshotArchievement>},
        {"HighScoreArchievement", make<HighScoreArchievement>},
        {"UseItemArchievement", make<UseItemArchievement>},
        {"PlayTwoPlayerModeArchievement", make<PlayTwoPlayerModeArchievement>},
        {"PlayMultiplayerModeAchievement", make<PlayMultiplayerModeAchievement>},
        {"WinMultiplayerModeAchievement", make<WinMultiplayerModeAchievement>},
        {"WinCountdownAchievement", make<WinCountdownAchievement>},
        {"WinSurvivalAchievement", make<WinSurvivalAchievement>},
        {"OnlinePlayAllinAchievement", make<OnlinePlayAllinAchievement>},
        {"UseWeaponKillEnemyArchievement", make<UseWeaponKillEnemyArchievement>},
        {"OnlineTopAchievement", make<OnlineTopAchievement>},
    };
    // "UseItemArchievement10" is cut to "UseItemArchievement"; a name without digits is looked up
    // whole, and at throws for a kind that is not in the table.
    return kinds.at(assetName.substr(0, assetName.find_first_of("0123456789")))();
}

Achievement readFile(const std::string& name) {
    const auto text = resources().loadText("achievements/" + name + ".json");
    if (!text) throw std::runtime_error("Missing achievement \"" + name + "\"");
    const auto file = nlohmann::json::parse(*text);
    // The field's present value is the fallback, so a key left out of the file keeps the default
    // from the class.
    const auto readOptional = [&](const char* key, auto& field) { field = file.value(key, field); };

    Achievement achievement = makeKindOf(name);
    file.at("prefKey").get_to(achievement->prefKey);
    file.at("maximumValue").get_to(achievement->maximumValue);
    file.at("bonusCoins").get_to(achievement->bonusCoins);
    readOptional("defaultValue", achievement->defaultValue);
    readOptional("bonusCoinPrefKey", achievement->bonusCoinPrefKey);
    readOptional("chestID", achievement->chestID);
    readOptional("completedOrder", achievement->completedOrder);
    readOptional("rewardOnceADay", achievement->rewardOnceADay);
    // Only this kind has a rank, and for it the key is required.
    if (auto* top = dynamic_cast<OnlineTopAchievement*>(achievement.get())) file.at("rank").get_to(top->rank);
    return achievement;
}

}  // namespace

Achievement ArchievementInterface::load(const std::string& name) {
    if (!resources().hasAsset<ArchievementInterface>(name)) {
        resources().addAsset<ArchievementInterface>(name, [name] { return readFile(name); });
    }
    return resources().loadAsset<ArchievementInterface>(name);
}
