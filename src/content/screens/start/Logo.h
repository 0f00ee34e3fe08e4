#pragma once

class Node;

/// The game's name. It drops in, an arrow strikes the Q, and from then on it floats and twinkles.
Node& addLogo(Node& parent);
