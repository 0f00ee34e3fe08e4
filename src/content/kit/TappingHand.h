#pragma once

class Node;

namespace kit {

/// "Pointer": a hand that keeps tapping on the node's origin, from below and to the right.
Node& tappingHand(Node& parent);

}  // namespace kit
