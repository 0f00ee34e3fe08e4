#pragma once

#include "content/kit/Stage.h"
#include "content/kit/Surfaces.h"

class CountdownScoreViewController;
class MatchGameOverController;
class StartMatchController;

/// The pieces that the two online matches share. They are built once the competitor is known.
namespace match {

/// One of the two who play. Layouts are made for the competitor, on the right, and mirrored.
struct Contender {
    const char* name;
    /// Of its x coordinates.
    float sign;
    kit::Role role;

    constexpr Vec2 place(Vec2 onTheRight) const { return {sign * onTheRight.x, onTheRight.y}; }
};
constexpr Contender kPlayer{"Player", -1, kit::Video};
constexpr Contender kCompetitor{"Competitor", 1, kit::Alert};

/// The middle of the competitor's avatar, from the middle of the screen's top edge.
constexpr Vec2 kAvatarPlace{232, -29};

/// Both sides of the header, with room for a banner between them. Its health bars refill after that delay.
CountdownScoreViewController& header(Node& interface, float refillDelay);
/// Inactive. It holds time for three seconds.
StartMatchController& introduction(Node& popups, const kit::Words& mode, const kit::Words& rule);
/// Makes the node of `result` an inactive result panel.
void resultPanel(MatchGameOverController& result);
/// The chat button, its popup, and the bubbles below the header.
void chat(Node& interface);

/// A line that shows a name letter for letter, cut to that width.
kit::Widget<Text> nameLabel(Node& parent, const TextStyle& style, float width);

}  // namespace match
