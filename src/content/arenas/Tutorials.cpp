#include "content/arenas/Tutorials.h"

#include "battle/fighter/DragConsoleController.h"
#include "battle/items/ItemPanelButton.h"
#include "battle/items/ItemPanelController.h"
#include "battle/tutorials/AimingGuideController.h"
#include "battle/tutorials/BoomGuideController.h"
#include "battle/tutorials/GamePlayGuideController.h"
#include "battle/tutorials/GuideViews.h"
#include "battle/tutorials/SuperDamageGuideController.h"
#include "battle/weapons/BoomController.h"
#include "content/arenas/Airdrops.h"
#include "content/arenas/GameOverMenu.h"
#include "content/arenas/Hints.h"
#include "content/arenas/ItemPanel.h"
#include "content/kit/Kit.h"
#include "core/util/StopTimeRegister.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/Resources.h"

namespace arena {
namespace {

/// It lands in the chest of the tutorial's archer. The two fighters stand in the same places on a screen of
/// any shape, so one pull serves all.
constexpr Vec2 kPullThatHits{73.8f, 30.9f};
/// In length and in degrees: a little more than the hint's ring.
constexpr float kSnapLength = 28;
constexpr float kSnapAngle = 16;

/// Seconds after which the bomb stops in mid-air for the hint to be read, and after which it falls on for a
/// player who does nothing.
constexpr float kBombHoldBegins = 1.7f;
constexpr float kBombHoldEnds = 10;

template <class Step>
Step& addStep(Node& steps, std::string name) {
    Node& node = steps.addChild(std::move(name));
    node.setActive(false);
    return node.add<Step>();
}

Node& addView(Node& parent, std::string name) {
    Node& view = parent.addChild(std::move(name)).stretched();
    view.setActive(false);
    return view;
}

/// Closes the view when that item is pressed, by its button or its key and whatever comes of it, so that a
/// player with neither items nor coins gets on too. `next` is then shown, if there is one.
void closeOnItem(Node& view, ItemPanelController& panel, std::string item, Ref<Node> next = {}) {
    panel.onTouched.wire(view, [item, next](Node& hint, const std::string& pressed) {
        if (pressed != item || !hint.isActiveInTree()) return;
        hint.setActive(false);
        if (next) next->setActive(true);
    });
}

AimingGuideController& aimingTutorial(Node& steps, Node& hints, DragConsoleController& drag) {
    drag.initGuideVectors = {{16 / 9.f, kPullThatHits}};
    drag.guideMagnitudeRange = kSnapLength;
    drag.guideAngleRange = kSnapAngle;

    Node& view = addView(hints, "AimingHint");
    view.add<AimingGuideViewController>();
    hint::coachedPull(view, "GuideAim", "GuideAimPull", kPullThatHits);
    const auto fullyHide = [](Node& root) { root.get<Popup>().fullyHide(); };
    view.add<StateAnimator>()
        .state("shown", AnimationClip().opacity("", {{0, 1}}))
        .state("leaving", AnimationClip().opacity("", {{0, 1}, {0.2f, 0}}).event(0.2f, fullyHide))
        .when("shown", "leaving", "show", false);

    auto& guide = addStep<AimingGuideController>(steps, "Aiming");
    guide.aimingGuideView = view.add<Popup>();
    guide.onGuideCompleted.wire(*guide.aimingGuideView, &Popup::hide);
    return guide;
}

BoomGuideController& bombTutorial(Node& steps, Node& hints, ItemPanelController& panel, Side side) {
    Node& view = addView(hints, "BombHint");
    view.add<BoomGuideViewController>();
    hint::dimmer(view);
    hint::tapThis(itemButtonTwin(view, panel, "shield", side), "GuideBomb");
    closeOnItem(view, panel, "shield");

    addView(view, "Hold").add<StopTimeRegister>();
    view.add<Animator>(
        AnimationClip().active("Hold", {{0, false}, {kBombHoldBegins, true}, {kBombHoldEnds, false}}),
        TimeBase::Real);

    auto& guide = addStep<BoomGuideController>(steps, "Bomb");
    guide.boomPrefab = resources().loadTemplate<BoomController>(drops::kBomb);
    guide.boomGuideView = view;
    return guide;
}

SuperDamageGuideController& superArrowTutorial(Node& steps, Node& hints, ItemPanelController& panel,
                                               Side side) {
    Node& shoot = addView(hints, "ShootHint");
    hint::pull(shoot, "GuideSuperShoot", onSide(side, kPullThatHits));

    Node& view = addView(hints, "SuperArrowHint");
    view.add<SuperDamageGuideViewController>();
    hint::dimmer(view);
    hint::tapThis(itemButtonTwin(view, panel, "superarrow", side), "GuideSuper");
    closeOnItem(view, panel, "superarrow", shoot);

    auto& guide = addStep<SuperDamageGuideController>(steps, "SuperArrow");
    guide.superDamageGuideView = view;
    guide.onGuideCompleted.wire(shoot, &Node::setActive, false);
    return guide;
}

Node& congratulation(Node& interface) {
    constexpr float kSeconds = 3.2f;
    Node& view = addView(interface, "Congratulation");
    firework(view).setActive(true);
    kit::caption(view, "Caption", "GuideDone", 46).at({0, 105});
    kit::text(view, "Text", "GuideDoneText", kit::inked(kit::kButtonSize)).at({0, 62});
    view.add<Animator>(AnimationClip()
                           .scale("Caption", {{0, 0}, {0.35f, 1, Ease::OutBack}})
                           .opacity("", {{kSeconds - 0.4f, 1}, {kSeconds, 0}})
                           .event(kSeconds, [](Node& root) { root.setActive(false); }),
                       TimeBase::Real);
    return view;
}

}  // namespace

void tutorials(Node& interface, DragConsoleController& drag, ItemPanelButton& items, Side playerSide) {
    Node& root = interface.addChild("Tutorials").stretched();
    Node& steps = root.addChild("Steps");

    auto& driver = root.add<GamePlayGuideController>();
    driver.aimGuide = aimingTutorial(steps, root, drag);
    driver.boomGuide = bombTutorial(steps, root, *items.panel, playerSide);
    driver.superDamageGuide = superArrowTutorial(steps, root, *items.panel, playerSide);
    driver.itemPanelButton = items;
    driver.congratulationView = congratulation(interface);
}

}  // namespace arena
