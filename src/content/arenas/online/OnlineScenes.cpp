/*
 * Assembles the three scenes of online play and connects their controllers. The loading scene lets
 * the player practise while OnlineLoadingCommunicate searches; its static `pairedInformation` then
 * decides whether a match scene gets built. Both matches create their own scene controller,
 * adapter and result controller first, and `buildMatch` adds what they share. Afterwards they
 * attach their own clock, and survival adds a kill timer and a waiting sign. Most of the later
 * control flow runs through the events wired here.
 */
#include "content/arenas/online/OnlineScenes.h"

#include "battle/rig/StickmanUpdater.h"
#include "content/arenas/BattleStage.h"
#include "content/arenas/Battlefield.h"
#include "content/arenas/Hud.h"
#include "content/arenas/ItemPanel.h"
#include "content/arenas/LastSeconds.h"
#include "content/arenas/Scenery.h"
#include "content/arenas/SkillIndicator.h"
#include "content/arenas/online/MatchViews.h"
#include "content/kit/Kit.h"
#include "engine/scene/World.h"
#include "online/lobby/LoadInitializedValue.h"
#include "online/lobby/OnlineConnectionCheckController.h"
#include "online/match/CountdownScoreViewController.h"
#include "online/match/MatchCommunicate.h"
#include "online/match/MatchGameOverController.h"
#include "online/match/OnlineCountdownSceneController.h"
#include "online/match/OnlineLoadingSceneController.h"
#include "online/match/OnlineSurvivalSceneController.h"
#include "online/match/StartMatchController.h"

namespace {

// Survival passes this to the header as its refill delay, where the countdown match passes its
// respawn delay.
constexpr float kNeverRefills = -1;

struct MatchLook {
    kit::Words mode;
    kit::Words rule;
    float refillDelay;
};

struct MatchParts {
    StickmanUpdater& player;
    /// The number on the banner.
    Text& clock;
};

/// `scene` has its adapter and its result panel's controller already.
MatchParts buildMatch(const kit::Stage& stage, MatchSceneController& scene, const MatchLook& look) {
    // Both pointers are followed here, so the caller has to set them before the call. The adapter
    // and the result controller get their way back to the scene.
    scene.serverCommunicate->scene = scene;
    scene.gameOverMenu->scene = scene;
    scene.barrierPanel = arena::barrier(stage.world);
    StickmanUpdater& player = arena::battlefield(stage.world, scene, arena::Side::Left).player.holder;
    // Health changes of the local player reach the scene through this event; `battlefield` places
    // that player on the left.
    player.onHealthChange.wire(scene, &MatchSceneController::playerHealthChange);

    kit::coinCounter(stage.interface, kit::CounterUse::Battle);
    Node& kills = kit::pill(stage.interface, "Kills", "icon-skull", {}, theme::kCream, kit::kBodySize).row;
    scene.scoreBar =
        kills.pivoted(anchor::kLeft).pinned(anchor::kTopLeft, {10, -66}).add<ScoreBarController>();
    scene.scoreView = match::header(stage.interface, look.refillDelay);
    Node& banner = arena::banner(stage.interface, "Clock", "OnlineMatchTime");
    arena::cornerButton(stage.interface, "backButton", "icon-back")
        .wire(scene, &MatchSceneController::backButton);
    arena::itemPanel(stage.interface, arena::Side::Left);
    arena::skillIndicator(stage.interface, arena::Side::Left, player);
    match::chat(stage.interface);

    scene.startMatch = match::introduction(stage.popups, look.mode, look.rule);
    // The result node was added to the popups before the introduction, so it has to move behind it
    // in child order to be drawn on top.
    scene.gameOverMenu->node().moveToLast();
    match::resultPanel(*scene.gameOverMenu);
    return {player, banner.child("Value").get<Text>()};
}

void buildCountdown(Node& root) {
    using Scene = OnlineCountdownSceneController;
    const kit::Stage stage = arena::battleStage(root);
    auto& scene = root.addChild("Match").add<Scene>();
    // These two differ in type between the matches, which is why they are created here and not in
    // `buildMatch`. They have to be in place before that call.
    scene.serverCommunicate = scene.node().add<OnlineCountdownCommunicate>();
    scene.gameOverMenu = stage.popups.addChild("Result").add<OnlineCountdownGameOverController>();
    const MatchParts parts =
        buildMatch(stage, scene, {"OnlineModeCountdown", "OnlineMatchCountdownRule", Scene::kRespawnDelay});

    scene.countdownView = arena::countdown(parts.clock.node(), Scene::kDuration);
}

/// Below the banner, and inactive.
LoadingController& addKillTimer(Node& interface) {
    Node& node = interface.addChild("KillTimer").pinned(anchor::kTop, {0, -64});
    node.setActive(false);
    auto& timer = kit::popIn(node).add<LoadingController>();
    timer.Image = kit::bar(node, "Bar", {108, 11}).fill;
    kit::icon(node, "Icon", "icon-hourglass", 24).at({-58, 0});
    Node& hint = kit::text(node, "Hint", "OnlineMatchKillTimer", kit::inked(11)).at({0, -14});
    // Turns the fill into the seconds that are left: at a fill of 0.75, a quarter of `kSeconds`
    // remains. The lambda follows `Image` of the controller above the text, so that has to be set,
    // as it is a few lines up.
    hint.add<arena::LastSeconds>([](const Node& text) {
        return (1 - text.findAbove<LoadingController>()->Image->fillAmount) * LoadingController::kSeconds;
    });
    return timer;
}

void buildSurvival(Node& root) {
    const kit::Stage stage = arena::battleStage(root);
    auto& scene = root.addChild("Match").add<OnlineSurvivalSceneController>();
    auto& result = stage.popups.addChild("Result").add<OnlineSurvivalGameOverController>();
    scene.serverCommunicate = scene.node().add<OnlineSurvivalCommunicate>();
    scene.gameOverMenu = result;
    const MatchParts parts =
        buildMatch(stage, scene, {"OnlineModeSurvival", "OnlineMatchSurvivalRule", kNeverRefills});
    // One counter serves both: the scene and the result panel refer to the same component on the
    // banner's number.
    scene.countupView = result.countupView = parts.clock.node().add<CountupController>();
    // Possible only after `buildMatch`, because `resultPanel` creates this text.
    result.notiticationText->node().setActive(false);  // It would repeat the title.

    // The server's time for a kill runs from the end of the introduction, and so does the bar.
    scene.playerLoading = addKillTimer(stage.interface);
    Node& timer = scene.playerLoading->node();
    scene.startMatch->onStartCompleted.wire(timer, &Node::setActive, true);

    Node& waiting = kit::pill(stage.interface, "Waiting", "icon-hourglass", "OnlineMatchWaiting",
                              theme::kCream, kit::kBodySize)
                        .row;
    kit::popIn(waiting.pinned(anchor::kTop, {0, -130})).setActive(false);
    // The player's death swaps the kill timer for the waiting sign. A full bar also brings up the
    // sign, but leaves the timer where it is. The result panel removes the sign in either case, so
    // it does not stay on behind the panel.
    parts.player.onDie.wire(timer, &Node::setActive, false).wire(waiting, &Node::setActive, true);
    scene.playerLoading->onFilled.wire(waiting, &Node::setActive, true);
    result.onShown.wire(waiting, &Node::setActive, false);
}

/// Without a competitor there is no match to show, only the way back.
World::SceneBuilder whenPaired(void (*build)(Node& root)) {
    // The test runs when the scene is built and not when it is registered, so the pairing made in
    // between counts. `build` is a plain function pointer, copied into the lambda, and stays valid
    // for as long as the scene is registered.
    return [build](Node& root) {
        // Added ahead of the test, so it is there with and without a competitor.
        root.addChild("Pairing").add<LoadInitializedValue>();
        if (OnlineLoadingCommunicate::pairedInformation) build(root);
    };
}

void addSearchSign(Node& interface) {
    Node& sign = kit::box(interface, "Searching",
                          {theme::kCard, theme::kPanel, kInfinity, theme::kInk, theme::kOutline});
    sign.pinned(anchor::kTop, {0, -36}).sized({300, 52});
    kit::icon(sign, "Globe", "icon-globe", 36).pinned(anchor::kLeft, {26, 0});
    // Just a rim of 3 around a clear middle. At 43 across it leaves (43 - 36) / 2 = 3.5 on either
    // side of the globe, which shares its centre.
    const BoxStyle ring{Color::clear(), Color::clear(), kInfinity, kit::Primary.top, 3};
    Node& orbit = kit::box(sign, "Orbit", ring).pinned(anchor::kLeft, {26, 0}).sized({43, 43});
    auto& arc = kit::spin(orbit, 1.4f).get<Image>();
    arc.fill = Image::Fill::Clockwise;
    // Shows 0.3 of the ring, an arc of 108 degrees, without which the spin of an even ring could
    // not be seen.
    arc.fillAmount = 0.3f;
    // Of the sign's height of 52, the title takes 5 to 30 and the hint 28 to 45, measured from the
    // top.
    kit::text(sign, "Title", "OnlineSearching", kit::inked(kit::kButtonSize)).stretched(54, 5, 20, 22);
    kit::text(sign, "Hint", "OnlineSearchingHint", kit::plain(kit::kDetailSize), theme::kMuted)
        .stretched(54, 28, 20, 7);
}

void buildLoading(Node& root) {
    using Scene = OnlineLoadingSceneController;
    const kit::Stage stage = arena::battleStage(root);
    root.addChild("Search").add<OnlineLoadingCommunicate>();
    auto& scene = root.addChild("Practice").add<Scene>();
    // A lost connection during the search is passed to the practice scene, which also handles the
    // back button and the hits of arrows.
    scene.node().add<OnlineConnectionCheckController>().OnDisconnected.wire(scene,
                                                                            &Scene::serverDisconnected);
    StickmanUpdater& player = arena::battlefield(stage.world, scene, arena::Side::Left).player.holder;
    player.onArrowHit.wire(scene, &Scene::playerArrowHit);

    kit::coinCounter(stage.interface, kit::CounterUse::Battle);
    arena::skillIndicator(stage.interface, arena::Side::Left, player);
    addSearchSign(stage.interface);
    arena::cornerButton(stage.interface, "backButton", "icon-back").wire(scene, &Scene::backButton);
}

}  // namespace

void registerOnlineScenes() {
    // Built without the pairing test, since the search that leads to a pairing runs in this very
    // scene.
    world().addScene(scenes::kLoading, buildLoading);
    world().addScene(scenes::kCountdown, whenPaired(buildCountdown));
    world().addScene(scenes::kSurvival, whenPaired(buildSurvival));
}
