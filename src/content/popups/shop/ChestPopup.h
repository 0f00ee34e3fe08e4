/*
 * Declares the builder that turns a root node into the chest-opening popup.
 */
#pragma once

class Node;

void buildChestPopup(Node& root);
