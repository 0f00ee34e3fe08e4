#pragma once

class Node;

/// Fills the node's rectangle with the little stage across which figures run, on its lower edge.
void addRunners(Node& window);
