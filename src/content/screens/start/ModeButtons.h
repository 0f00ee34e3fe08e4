#pragma once

class Node;
class StartSceneController;

/// The three ways to play, in the middle of the screen, with the guide that shows a new player the first.
void addModeButtons(Node& screen, StartSceneController& controller);
