#pragma once

#include "content/kit/Popups.h"

namespace shop {

struct Presentation {
    Popup& popup;
    /// Where the feet of the figure go.
    Node& stand;
    Text& title;
    /// Both empty.
    Node& facts;
    Node& buttons;
};

/// Makes `root` a popup that presents one thing: a figure on the left, and on the right a title, the facts
/// and the buttons. It has no close button yet.
Presentation presentation(Node& root, const kit::Words& ribbon, kit::AfterHiding after);

}  // namespace shop
