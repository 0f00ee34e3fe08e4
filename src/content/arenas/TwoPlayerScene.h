/*
 * Builds a match for two players who share one screen.
 */
#pragma once

class Node;

void buildTwoPlayerScene(Node& root);
