#pragma once

class Node;
class SelectCharacterScrollController;

/// The ring of character cards, on a dock along the bottom edge of the sheet.
SelectCharacterScrollController& addCharacterStrip(Node& sheet);
