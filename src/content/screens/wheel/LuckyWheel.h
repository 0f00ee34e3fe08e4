#pragma once

class Node;
class SpinController;

/// Makes a `kit::wheelPicture` turn, tick and pay.
SpinController& makeSpinnable(Node& wheel);
