#pragma once

class BattleSceneController;
class GameOverMenuController;
class Node;

namespace arena {

/// Inactive.
GameOverMenuController& gameOverMenu(Node& popups, BattleSceneController& scene);

/// "Firework": salvos of confetti over its parent for as long as it is active, which at first it is not.
Node& firework(Node& parent);

}  // namespace arena
