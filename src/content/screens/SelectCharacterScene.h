/*
 * Declares the builder of the scene for selecting a character.
 */
#pragma once

class Node;

void buildSelectCharacterScene(Node& root);
