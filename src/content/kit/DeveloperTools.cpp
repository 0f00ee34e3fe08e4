/*
 * Assembles the developer corner of a sheet: two text lines, a button that clears the profile and
 * a draggable probe with its toggle.
 */
#include "content/kit/DeveloperTools.h"

#include "battle/Layers.h"
#include "content/kit/Buttons.h"
#include "content/kit/Surfaces.h"
#include "core/dev/ClearPlayerPref.h"
#include "core/dev/DebugView.h"
#include "core/dev/DistanceTest.h"
#include "core/dev/Draggable.h"
#include "core/dev/FPSController.h"

namespace kit {
namespace {

constexpr float kProbeSize = 28;

/// It meets the scenery but, as a trigger, gets in nothing's way.
Node& addProbe(Node& parent) {
    Node& probe = icon(parent, "Probe", "icon-star", kProbeSize).hidden();
    probe.get<Graphic>().takesTouches = true;  // So that dragging it draws no bow.
    probe.layer = layers::kIntangible;
    // The radius is half the icon's size, 14, so the collider matches the star as drawn.
    probe.add<CircleCollider>(kProbeSize / 2).isTrigger = true;
    probe.add<Draggable>();
    probe.add<DistanceTest>();
    return probe;
}

}  // namespace

void addDeveloperTools(Node& sheet) {
    Node& tools = sheet.addChild("Developer").pinned(anchor::kBottomRight, {-85, 30});
    text(tools, "Debug", {}, inked(kDetailSize)).at({0, 102}).node().add<DebugView>();
    // The controller writes to the label it is given here, so the label has to be built in the
    // same step.
    tools.add<FPSController>().text = text(tools, "FPS", {}, inked(kDetailSize)).at({0, 84});
    button(tools, "clearPlayerPref", Alert, "DevEraseProfile")
        .wire(tools.add<ClearPlayerPref>(), &ClearPlayerPref::clearPlayerPref);

    // The handler runs long after this function has returned, so it captures the Ref by value. The
    // probe starts hidden, and the first press shows it.
    const Ref<Node> probe = addProbe(tools).at({0, 130});
    button(tools, "toggleProbe", Secondary, "DevProbe").at({0, 50}).wire([probe] {
        probe->setActive(!probe->isActive());
    });
}

}  // namespace kit
