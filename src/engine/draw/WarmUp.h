#pragma once

#include <string>
#include <vector>

#include "engine/draw/BudgetClock.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Painter;

/// What a scene may show besides what it shows now: the templates named here, the sprites that rules put in
/// place of others (a knocked-out face), and where `wholeScene` says so, its own parts that are hidden, faint
/// or not in view yet. In the
/// frames after the scene's first, their nodes are painted where nobody sees them, a few a frame, so that the
/// templates are built and their pictures made in the background before the scene first shows them.
class WarmUp : public Component {
public:
    using Deadline = BudgetClock::TimePoint;

    std::vector<std::string> templates;
    /// What the scene shows within its first frames, such as its fighters' costumes: rehearsed in its first
    /// frame, so that their pictures are made with those of that frame.
    std::vector<std::string> firstTemplates;
    std::vector<Sprite> firstSprites;
    std::vector<Sprite> sprites;
    /// For a scene that soon shows most of what it hides. One that shows a little of much, such as a choice
    /// of characters, would fill pages with what it seldom shows.
    bool wholeScene = false;

    /// Warms what is left, one after another, until the deadline. Returns whether all is warm.
    bool advance(Painter& painter, Deadline deadline);
    /// Paints the nodes of the first templates where nobody sees them, and asks for the first sprites.
    void rehearseFirst(Painter& painter) const;

private:
    void list(const Node& root);

    bool listed_ = false;
    std::vector<Ref<Node>> nodes_;
    std::size_t nextNode_ = 0;
    std::size_t nextTemplate_ = 0;
    std::size_t nextSprite_ = 0;
};
