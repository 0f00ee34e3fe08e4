#pragma once

#include "engine/base/PerRun.h"

/// The names of the menu and offline scenes.
namespace scenes {
constexpr char kStart[] = "StartScene";
constexpr char kSelectCharacter[] = "Select Character";
constexpr char kPlayingLeft[] = "PlayingScene";
constexpr char kPlayingRight[] = "PlayingSceneRight";
constexpr char kTrial[] = "WeaponTrial";
constexpr char kTwoPlayer[] = "TwoPlayer";
constexpr char kOnlinePlay[] = "OnlinePlay";
constexpr char kSpin[] = "Spin Reward";
}  // namespace scenes

/// What the trial scene is to try out. Its controller derives from this.
struct TrialArguments {
    /// 0 or less means that the character is on trial.
    static inline PerRun<int> weaponID = 0;
    static inline PerRun<int> armorID = 0;
};

/// Who is choosing in the character-selection scene. Its controller derives from this.
struct SelectionArguments {
    static inline PerRun<bool> SinglePlayer = true;
    /// Of two players, 0 while the left one chooses and 1 while the right one does.
    static inline PerRun<int> TwoPlayerSelectState = 0;
};

/// Switches scenes. Each switch takes effect at the end of the frame.
class SceneManager {
public:
    /// Readies the game for another scene by letting time run again. There is nothing to unload: a scene's
    /// nodes go with it, and templates, sprites and sounds are shared by all scenes.
    static void freeMemory();

    static void startMenu();
    static void SelectCharacter(bool SinglePlayer);
    /// The single-player battle, laid out for the hand that the player has chosen.
    static void playingScene();
    static void trialScene(int weaponID, int armorID);
    static void twoPlayer();
    static void onlinePlay();
    static void spin();
    /// Unlike the switches above, this leaves the time scale as it is.
    static void resetCurrentScene();

    /// What the named switches have in common, for the scenes of the layers above.
    static void switchTo(const char* scene);
};
