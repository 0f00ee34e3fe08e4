/*
 * Builds the surface on which the player aims and hands its touches to a DragConsoleController:
 * down starts a drag, movement continues it and up ends it. A line and two pointers are its
 * children and start hidden. An animator dims them or shows them in full as its "shootable" flag
 * changes.
 */
#include "content/fighters/DragArea.h"

#include "battle/rig/StickmanUpdater.h"
#include "content/kit/Labels.h"
#include "engine/animation/StateAnimator.h"
#include "engine/ui/PointerRelay.h"

namespace figure {
namespace {

constexpr float kShortestPull = 20;
constexpr float kLongestPull = 120;
constexpr float kLineWidth = 18;

void addLine(Node& area) {
    // The line starts with no length. Its pivot is the right end, so that end stays put when it is
    // given a width.
    Node& line = area.addChild("Line").pivoted(anchor::kRight).sized({0, kLineWidth});
    // The sprite widens towards +x, and the finger is the other way.
    Node& band = line.addChild("Band").stretched();
    band.setScale({-1, 1});
    band.add<Image>("aim-line");
    // The chevrons are pinned at fractions of the line, so they spread out as it grows. The last
    // argument falls along the way: 1, 0.88, 0.76.
    for (float along : {0.3f, 0.42f, 0.54f})
        kit::picture(line, "Chevron", "aim-chevron", 1.3f - along).pinned({along, 0.5f});
}

/// The pointers are faint while letting go would shoot nothing.
AnimationClip shown(float alpha, float fingerScale) {
    AnimationClip clip;
    // The empty path is the area itself, so the line and both pointers fade together, while only
    // the finger changes size.
    clip.opacity("", {{0, alpha}}).scale("Pointer-End", {{0, fingerScale}});
    return clip;
}

}  // namespace

DragConsoleController& dragArea(Node& parent, StickmanUpdater& holder) {
    constexpr float kBlend = 0.08f;
    Node& area = parent.addChild("DragArea").stretched();
    auto& surface = area.add<Image>();
    // The image is there to receive touches, not to be seen.
    surface.color = Color::clear();
    surface.takesTouches = true;

    addLine(area);
    kit::picture(area, "Pointer-Start", "aim-start");
    kit::picture(area, "Pointer-End", "aim-finger");
    // This has to come after the line and the pointers are added, since it hides just the children
    // that exist by now.
    for (Node* part : area.children()) part->setActive(false);
    area.add<StateAnimator>()
        .state("slack", shown(0.5f, 0.8f))
        .state("taut", shown(1, 1))
        .when("slack", "taut", "shootable", true, kBlend)
        .when("taut", "slack", "shootable", false, kBlend);

    auto& control = area.add<DragConsoleController>();
    control.stickman = holder;
    control.minimumDragDistance = kShortestPull;
    control.maximumDragDistance = kLongestPull;
    auto& touches = area.add<PointerRelay>();
    touches.onDown.wire(control, &DragConsoleController::startDrag);
    touches.onDrag.wire(control, &DragConsoleController::Dragging);
    touches.onUp.wire(control, &DragConsoleController::stopDrag);
    return control;
}

}  // namespace figure
