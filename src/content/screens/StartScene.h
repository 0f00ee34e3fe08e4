/*
 * Declares the builder that fills the start scene's root node.
 */
#pragma once

class Node;

void buildStartScene(Node& root);
