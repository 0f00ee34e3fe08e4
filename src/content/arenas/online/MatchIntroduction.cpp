/*
 * Builds the opening of a match: two cloth halves bring in the contenders, a bill between them
 * shows mode, rule, stake and names, and "Go" follows as the halves part. One clip on the root
 * drives this through child paths, so the node names have to agree with those in `timeline`. At
 * `kStart` it calls `startMatch`, which drops the curtain and starts the game, and at `kEnd` it
 * turns the root off.
 */
#include "content/arenas/online/MatchViews.h"
#include "content/fighters/CharacterPicture.h"
#include "content/kit/Motion.h"
#include "core/scene/SoundController.h"
#include "core/util/StopTimeRegister.h"
#include "engine/animation/Animator.h"
#include "engine/draw/SpringsIn.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/match/CountdownScoreViewController.h"
#include "online/match/StartMatchController.h"

namespace match {
namespace {

// The timeline, in seconds. The match starts at `kStart`, when the server starts it too.
constexpr float kStart = StartMatchController::kServerStart;
constexpr float kArrived = 0.4f;
constexpr float kParting = kStart - 0.4f;
constexpr float kEnd = kStart + 0.8f;

/// Enough to cover half of any screen, also at a slant.
constexpr Vec2 kWingSize{900, 1400};
constexpr float kSlant = -9;
constexpr Vec2 kFeet{205, -62};
constexpr float kFigureScale = 1.75f;

/// Half of the curtain, with its contender on an isle.
void addWing(Node& curtain, const Contender& who, int character) {
    Node& wing = curtain.addChild(who.name);
    Node& slant = wing.addChild("Slant");
    // Both halves turn by the same angle about the middle of the screen, so their inner edges stay
    // on one line. Mirrored angles would open a wedge between them.
    slant.setRotation(kSlant);
    kit::box(slant, "Cloth", {who.role.top, who.role.lip, 0, theme::kInk, 3})
        .at(who.place({kWingSize.x / 2, 0}))
        .sized(kWingSize);

    const auto rays = kit::picture(wing, "Rays", "rays", 1.8f).at(who.place(kFeet + Vec2{0, 80}));
    rays->color.a = 0.45f;
    kit::spin(rays);
    Node& stand = wing.addChild("Stand").at(who.place(kFeet));
    stand.setScale({-who.sign * kFigureScale, kFigureScale});
    kit::picture(stand, "Isle", "isle-small");
    SkeletonAnimator& figure = figure::characterPicture(stand, character);
    // Replaces the idle loop that `characterPicture` has started. The flourish plays once, and the
    // queued idle takes over from it.
    figure.setAnimation(0, "skill", false);
    figure.queueAnimation(0, "iddle", true);
}

/// Returns the line of the two names.
Text& addBill(Node& curtain, const kit::Words& mode, const kit::Words& rule) {
    Node& bill = curtain.addChild("Bill");
    bill.add<SpringsIn>();
    kit::caption(bill, "Mode", mode, 40).at({0, 185});
    kit::text(bill, "Rule", rule, kit::inked(kit::kBodySize)).at({0, 150});
    kit::icon(bill, "Swords", "icon-swords", 104).at({0, 30});
    // Read once, while the scene is built, so the stake has to be known by then.
    const kit::Words stake = kit::raw(std::to_string(OnlineLoadingCommunicate::betCoin));
    kit::pill(bill, "Stake", "icon-coin", stake, theme::kCoin, 20).row.at({-10, -48});
    Node& band = kit::box(bill, "Band", {theme::kPanel, theme::kWell, kInfinity, theme::kInk, 2.5f});
    return *kit::text(band.at({0, -170}).sized({740, 64}), "Names", {}, kit::inked(27))
                .stretched(24, 0, 24, 0);
}

void startMatch(Node& root) {
    // The curtain carries the StopTimeRegister and the image that takes touches, so it goes before
    // the game starts. "Go" is its sibling and stays visible until `kEnd`.
    root.child("Curtain").setActive(false);
    root.get<StartMatchController>().startGame();
    SoundController::play("match-start");
}

AnimationClip timeline() {
    AnimationClip clip(Wrap::Hold);
    for (const Contender& who : {kPlayer, kCompetitor}) {
        // The equal keys at `kArrived` and `kParting` keep the wings still between them; without
        // the second, they would drift apart from 0.4 s on. The player's wing goes from x = -260
        // to 0 and leaves for -700. With a `kStart` of 3, it rests from 0.4 to 2.6 s.
        clip.position(std::string("Curtain/") + who.name, {{0, who.place({260, 0})},
                                                           {kArrived, {0, 0}, Ease::OutBounce},
                                                           {kParting, {0, 0}},
                                                           {kStart, who.place({700, 0}), Ease::InCubic}});
    }
    clip.scale("Curtain/Bill", {{0.15f, 1.3f}, {kArrived, 1, Ease::OutBack}})
        .opacity("Curtain/Bill", {{0.15f, 0}, {0.3f, 1}, {kParting, 1}, {kParting + 0.2f, 0}})
        .scale("Go", {{kStart - 0.1f, 0}, {kStart + 0.15f, 1, Ease::OutBack}})
        .opacity("Go", {{kStart - 0.1f, 0}, {kStart, 1}, {kEnd - 0.3f, 1}, {kEnd, 0}})
        .event(kParting, [](Node&) { SoundController::play("swipe"); })
        .event(kStart, startMatch)
        .event(kEnd, [](Node& root) { root.setActive(false); });
    return clip;
}

}  // namespace

StartMatchController& introduction(Node& popups, const kit::Words& mode, const kit::Words& rule) {
    Node& root = popups.addChild("Introduction").stretched();
    root.setActive(false);
    Node& curtain = root.addChild("Curtain").stretched();
    curtain.add<SpringsIn>();  // Its wings slide in from beyond the screen.
    curtain.add<StopTimeRegister>();
    curtain.add<AudioSource>("Respawn").playOnCreate = true;
    // Invisible, but it catches the touches meant for what lies below the curtain.
    auto& screen = curtain.add<Image>();
    screen.color = Color::clear();
    screen.takesTouches = true;
    addWing(curtain, kPlayer, CountdownScoreViewController::playerCharacter());
    addWing(curtain, kCompetitor, CountdownScoreViewController::competitorCharacter());
    kit::caption(root, "Go", "OnlineMatchGo", 72).at({0, 40});
    root.add<Animator>(timeline(), TimeBase::Real);

    // Sits on the root because `startMatch` looks it up on the node that the root's animator hands
    // over.
    auto& introduction = root.add<StartMatchController>();
    introduction.text = addBill(curtain, mode, rule);
    return introduction;
}

}  // namespace match
