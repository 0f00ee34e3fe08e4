#include "content/Content.h"

#include "content/BackgroundMusic.h"
#include "content/arenas/Arenas.h"
#include "content/arenas/online/OnlineScenes.h"
#include "content/fighters/Fighters.h"
#include "content/kit/Motion.h"
#include "content/popups/AchievementPopup.h"
#include "content/popups/GoodwillPopups.h"
#include "content/popups/Leaderboard.h"
#include "content/popups/RewardPopups.h"
#include "content/popups/VideoPlacard.h"
#include "content/popups/shop/ShopPopup.h"
#include "content/screens/CharacterPictures.h"
#include "content/screens/SelectCharacterScene.h"
#include "content/screens/StartScene.h"
#include "content/screens/lobby/LobbyScene.h"
#include "content/skills/Skills.h"
#include "core/scene/SceneManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

void registerContent() {
    resources().addAsset<AnimationClip>("Lurch",
                                        [] { return std::make_shared<AnimationClip>(kit::lurch()); });

    registerCharacterPictures();
    registerShopPopups();
    registerLobby();
    resources().addTemplate("Background Music", buildBackgroundMusic);
    resources().addTemplate("Achievement", buildAchievementPopup);
    registerGoodwillPopups();
    resources().addTemplate(Leaderboard::kTemplate, buildLeaderboard);
    resources().addTemplate(VideoPlacard::kTemplate, buildVideoPlacard);
    registerRewards();

    world().addScene(scenes::kSelectCharacter, buildSelectCharacterScene);
    figure::registerFighters();
    skills::registerSkills();

    world().addScene(kFirstScene, buildStartScene);
    registerArenas();
    registerOnlineScenes();
}
