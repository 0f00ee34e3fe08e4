#pragma once

class HealthController;
class Node;

namespace figure {

/// Adds a fighter's child "Health": a bar over its head in the colour of its side. What was just lost stays
/// white for a moment and then drains, and an empty bar fades.
HealthController& addHealthBar(Node& fighter);

}  // namespace figure
