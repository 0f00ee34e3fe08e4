#pragma once

class Node;
class StartSceneController;

// What lines the edges of the start scene.

/// At the left: the shop, the lucky wheel and the timed gift.
void addRewardTiles(Node& screen, StartSceneController& controller);
/// At the top right: sound, vibration, the side to stand on, and the tutorial.
void addSettings(Node& screen);
/// At the bottom. It leaves out the store pages that are not set up, and is only as wide as the rest needs.
void addDock(Node& screen, StartSceneController& controller);
