#pragma once

class Node;

namespace shop {

/// A racket in a weapon card's window serves balls towards the window's right edge.
void addServes(Node& window);

}  // namespace shop
