#pragma once

class BattleSceneController;
class Button;
class GameOverMenuController;
class Node;

namespace arena {

/// Inactive.
GameOverMenuController& gameOverMenu(Node& popups, BattleSceneController& scene);

/// The row along the bottom of a match's result, not wired yet. The back key presses `home`.
struct ResultButtons {
    Button& home;
    Button& share;
    Button& replay;
};
ResultButtons resultButtons(Node& body);

/// "Firework": salvos of confetti over its parent for as long as it is active, which at first it is not.
Node& firework(Node& parent);

}  // namespace arena
