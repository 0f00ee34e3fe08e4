#pragma once

class Node;

/// The template "Background Music": both tunes, looping, with the menu's in front.
void buildBackgroundMusic(Node& root);
