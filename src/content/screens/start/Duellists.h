#pragma once

class Node;

/// The player's character, with the weapon that is equipped, and a rival, each on a floating isle.
void addDuellists(Node& world);
