#pragma once

class Node;
class SpinController;

/// The wheel as a picture, 330 across: its "Disc" with the prize of each segment, a hub and a "Pointer".
Node& wheelPicture(Node& parent);

/// Makes such a picture turn, tick and pay.
SpinController& makeSpinnable(Node& wheel);
