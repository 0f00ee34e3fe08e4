#pragma once

class Node;

/// The lucky wheel's scene.
void buildSpinScene(Node& root);
/// The popup that invites the player there for a free spin.
void buildSpinNotification(Node& root);
