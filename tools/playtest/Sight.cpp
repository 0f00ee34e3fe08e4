// What a player would see: the queries of Playtest.

#include <algorithm>

#include "battle/Stage.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/Bones.h"
#include "battle/weapons/WeaponParts.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/Visible.h"
#include "playtest/Playtest.h"

namespace {

// Compared with opacity times alpha: a text of opacity 0.1 and alpha 0.05 comes to 0.005 and is
// left out.
constexpr float kFaintest = 0.01f;

// The first of these parts that the node has decides alone. A node whose Button is not
// interactable does not act, even if it also has a relay with listeners.
bool actsOnTaps(const Node& node) {
    if (const auto* button = node.find<Button>()) return button->isLive() && button->interactable;
    if (const auto* relay = node.find<PointerRelay>())
        return relay->isLive() && relay->onClick.hasListeners();
    return node.find<InputField>() != nullptr;
}

/// The middle if it is free, or else some other part that is neither covered nor cut off.
std::optional<Playtest::SeenButton> reach(const Node& node) {
    if (!actsOnTaps(node)) return std::nullopt;
    const Rect area = node.worldRect();
    // Tries nine points, the middle first. On an area 100 wide that starts at x = 200 the columns
    // are 250, 215 and 285. A node that is free only between these points counts as out of reach.
    for (const float x : {0.5f, 0.15f, 0.85f}) {
        for (const float y : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = area.pointAt({x, y});
            // The router must name this very node. If something else takes the press at that
            // point, the next point is tried.
            if (screen().view().contains(point) && InputRouter::pressTargetAt(point) == &node) {
                return Playtest::SeenButton{node.path(), area, point};
            }
        }
    }
    return std::nullopt;
}

Vec2 middleOf(const QuiverlingController& rig, bones::Bone bone) {
    return rig.node().child(bones::segmentPath(bone)).get<Collider>().worldCenter();
}

/// Where the next missile is now.
Vec2 bowOf(const QuiverlingController& rig) {
    // Slots may be null, so the first one that is set counts. With none set, the middle of the
    // shoulder's collider stands in.
    for (const WeaponGenerator* point : rig.arrowPosition) {
        if (point) return centerOf(point->node());
    }
    return middleOf(rig, bones::Shoulder);
}

}  // namespace

// "Menu/PlayButton" ends in "PlayButton" but not in "Button", since the character before the
// ending must be a slash. Equal sizes are tested first, or the index would wrap below zero.
bool pathEndsIn(std::string_view path, std::string_view ending) {
    return path.ends_with(ending) &&
           (path.size() == ending.size() || path[path.size() - ending.size() - 1] == '/');
}

std::optional<Playtest::SeenButton> Playtest::findButton(const std::string& name) const {
    for (const Node* node : world().root().subtree()) {
        // Comparing the node's own name first spares building the path of nodes that cannot match.
        if (!name.ends_with(node->name) || !pathEndsIn(node->path(), name)) continue;
        // Several nodes may share the ending. One that no touch reaches is passed over, and the
        // search goes on to the next.
        if (auto button = reach(*node)) return button;
    }
    return std::nullopt;
}

std::vector<Playtest::SeenButton> Playtest::buttons() const {
    std::vector<SeenButton> seen;
    for (const Node* node : world().root().subtree()) {
        if (auto button = reach(*node)) seen.push_back(std::move(*button));
    }
    return seen;
}

std::vector<Playtest::SeenText> Playtest::texts() const {
    std::vector<SeenText> seen;
    for (const Visible& item : collectVisible()) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text || text->text.empty() || item.opacity * text->color.a < kFaintest) continue;
        const Rect area = item.transform().bounds(text->textBounds());
        // Without a clip the area is intersected with itself, which changes nothing. A text partly
        // in view is listed with its full area, not the part that shows.
        if (area.intersection(screen().view()).intersection(item.clip.value_or(area)).isEmpty()) continue;
        seen.push_back({text->node().path(), text->plainText(), area});
    }
    return seen;
}

// Goes by the rigs and not the characters, so a rig that is no longer alive and has lost its
// character is still listed, with health 0 and not as the player.
std::vector<Playtest::SeenFighter> Playtest::fighters() const {
    const auto controls = world().findAll<DragConsoleController>();
    std::vector<SeenFighter> seen;
    for (const QuiverlingController* rig : world().findAll<QuiverlingController>()) {
        const QuiverlingCharacter* fighter = rig->parentCharacter;
        // One that has not had its first frame is not ready.
        if (!fighter && rig->alive) continue;
        const auto steers = [&](const auto* control) { return control->archerCharacter == fighter; };
        // The test for a null fighter comes first, or a control without a character would match a
        // rig without one.
        seen.push_back({.player = fighter && std::ranges::any_of(controls, steers),
                        .alive = rig->alive,
                        .health = fighter ? fighter->health().currentHealth : 0,
                        .bow = bowOf(*rig),
                        .chest = middleOf(*rig, bones::BackBone),
                        .head = middleOf(*rig, bones::Head)});
    }
    return seen;
}
