#pragma once

class Node;

/// The trial of what `TrialArguments` names, with the player on the side of the settings.
void buildTrialScene(Node& root);
