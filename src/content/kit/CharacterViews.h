#pragma once

#include "content/kit/Popups.h"
#include "menus/shop/CharacterFacts.h"

/// The pieces with which the shop, the offers, the selection and a trial's end present a character.
namespace kit {

/// The holder of an animated picture that stands on the floor of a `showcase`, which clips it.
Node& characterStand(Node& window, float scale);

/// A capsule with a heart, the health in per cent, which is its `value`, and the title if there is one.
Amount healthLine(Node& parent, const Words& title, float size);

/// Fills `area` with a well that holds the health over the skill.
CharacterFacts characterFacts(Node& area);

/// A "Title" over two empty areas.
struct FactSheet {
    Text& title;
    Node& facts;
    Node& buttons;
};
FactSheet factSheet(Node& area, float titleSize);

struct Presentation : FactSheet {
    Popup& popup;
    /// Where the feet of the figure go.
    Node& stand;
};
/// Makes `root` a popup that presents one thing: a figure on the left and its sheet on the right. It has no
/// close button yet.
Presentation presentation(Node& root, const Words& ribbon, AfterHiding after);

}  // namespace kit
