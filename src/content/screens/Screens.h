#pragma once

class Node;

/// Registers the scenes of the menus, each of which has a folder here.
void registerScreens();

void buildStartScene(Node& root);
void buildSelectCharacterScene(Node& root);
void buildSpinScene(Node& root);
