/*
 * Stores the reset tutorials, the first weapon and the left side before asking for the battle
 * scene, which then starts with them.
 */
#include "menus/settings/GuideButton.h"

#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"

void GuideButton::startGuide() {
    GuidePref::resetGuide();
    WeaponPref::weapons().front().setActive();
    GamePref::setLeftHand(true);
    SceneManager::playingScene();
}
