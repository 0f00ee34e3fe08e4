#pragma once

class ContinueOffer;
class Node;

namespace arena {

/// The two offers of a new fighter, both inactive.
ContinueOffer& coinOffer(Node& popups);
ContinueOffer& diamondOffer(Node& popups);

}  // namespace arena
