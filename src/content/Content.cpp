/*
 * Hands builders to the registries, partly here and partly through the register functions of the
 * other content modules. It has to run before anything is asked for by name.
 */
#include "content/Content.h"

#include "content/BackgroundMusic.h"
#include "content/arenas/Arenas.h"
#include "content/arenas/online/OnlineScenes.h"
#include "content/fighters/Fighters.h"
#include "content/fighters/Portraits.h"
#include "content/kit/Motion.h"
#include "content/popups/Popups.h"
#include "content/screens/Screens.h"
#include "content/skills/Skills.h"
#include "engine/scene/Resources.h"

void registerContent() {
    // The lambda puts off the making of the clip until the asset is wanted.
    resources().addAsset<AnimationClip>("Lurch",
                                        [] { return std::make_shared<AnimationClip>(kit::lurch()); });

    resources().addTemplate("Background Music", buildBackgroundMusic);

    figure::registerFighters();
    skills::registerSkills();
    registerPortraits();
    registerPopups();
    registerScreens();
    registerArenas();
    registerOnlineScenes();
}
