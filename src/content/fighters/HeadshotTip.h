#pragma once

class Node;

namespace figure {

/// A burst at the head of the fighter under which it is put, and a caption that pops, rises and fades.
void buildHeadshotTip(Node& root);

}  // namespace figure
