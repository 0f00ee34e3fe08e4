#pragma once

#include "battle/OnlineMatchLink.h"
#include "core/scene/SceneManager.h"

namespace scenes {
constexpr char kLobby[] = "Select Play Mode";
constexpr char kLoading[] = "Loading";
}  // namespace scenes

/// Switches to the online scenes, at the end of the frame.
struct OnlineSceneManager {
    static void loadSelectMode() { SceneManager::switchTo(scenes::kLobby); }
    /// The search, with its practice battle.
    static void loadLoading() { SceneManager::switchTo(scenes::kLoading); }
    static void loadCountdown() { SceneManager::switchTo(scenes::kCountdown); }
    static void loadSurvival() { SceneManager::switchTo(scenes::kSurvival); }
};
