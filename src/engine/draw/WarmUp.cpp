/*
 * Spreads the painting of hidden content over frames by keeping a position in each of three lists.
 * `advance` takes waiting nodes first, then sprites, then loads one template, whose nodes join the
 * list and so come before the next template.
 */
#include "engine/draw/WarmUp.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

bool WarmUp::advance(Painter& painter, Deadline deadline) {
    if (!std::exchange(listed_, true) && wholeScene) list(world().root());
    while (budgetClock().now() < deadline) {
        if (nextNode_ < nodes_.size()) {
            const Node* node = nodes_[nextNode_].get();
            // A node that is gone is skipped. One whose rehearsal returns false keeps its place
            // and is tried again.
            if (!node || painter.rehearse(*node, deadline)) ++nextNode_;
        } else if (nextSprite_ < sprites.size()) {
            painter.warm(sprites[nextSprite_++]);
        } else if (nextTemplate_ < templates.size()) {
            if (const Node* root = resources().loadTemplate(templates[nextTemplate_])) list(*root);
            // Moves on even if the template did not load, so that it cannot hold up the rest.
            ++nextTemplate_;
        } else {
            return true;
        }
    }
    return false;
}

void WarmUp::rehearseFirst(Painter& painter) const {
    for (const std::string& name : firstTemplates) {
        if (const Node* root = resources().loadTemplate(name)) {
            for (const Node* node : root->subtree(Search::IncludeInactive)) painter.rehearse(*node);
        }
    }
    for (const Sprite& sprite : firstSprites) painter.warm(sprite);
}

void WarmUp::list(const Node& root) {
    for (Node* node : root.subtree(Search::IncludeInactive)) nodes_.emplace_back(*node);
}
