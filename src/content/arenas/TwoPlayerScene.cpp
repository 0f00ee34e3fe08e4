/*
 * Sets up a match of two players on one screen, mirrored about the middle. From each `Player`
 * constant come a fighter's template, a skill dial, a hint, a score banner and a ranking row, with
 * `onSide` flipping the places for the right. Events drive the match: a death adds to the other
 * player's score, and the end of the countdown calls `gameOver`. The controller is created before
 * the parts because their events and buttons are wired to it, and it is given the barrier, sides,
 * banners and menu as they are built.
 */
#include "content/arenas/TwoPlayerScene.h"

#include "battle/fighter/DragConsoleController.h"
#include "battle/modes/TwoPlayerAutomaticRespawn.h"
#include "battle/modes/TwoPlayerController.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/arenas/BattleStage.h"
#include "content/arenas/Battlefield.h"
#include "content/arenas/GameOverMenu.h"
#include "content/arenas/Hud.h"
#include "content/arenas/PauseMenu.h"
#include "content/arenas/Scenery.h"
#include "content/arenas/SkillIndicator.h"
#include "content/fighters/Portraits.h"
#include "content/kit/Kit.h"
#include "core/ui/timers/CountdownController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "menus/selection/OnlineCharacterSkeletonAvatarController.h"

namespace {

using arena::Side;

// Two and a half minutes.
constexpr float kMatchSeconds = 150;

// What tells the two players apart. `name` goes to the node of the ranking row, `title` is the
// text shown on banner, hint and row, and the top colour of `role` tints that text.
struct Player {
    Side side;
    const char* name;
    const char* title;
    /// That of its mark in the choice of characters.
    kit::Role role;
};

constexpr Player kLeft{Side::Left, "LeftPlayer", "TPLeftPlayer", kit::Video};
constexpr Player kRight{Side::Right, "RightPlayer", "TPRightPlayer", kit::Alert};

// For the left player; `onSide` turns it into (120, 0) for the right.
constexpr Vec2 kScorePlace{-120, 0};
constexpr Vec2 kHintPlace{-125, -20};
constexpr Vec2 kRowSize{368, 58};
constexpr float kAvatarScale = 0.76f;

ScoreBarController& addScore(Node& interface, std::string name, const Player& player) {
    const auto banner = arena::scoreBanner(interface, std::move(name), player.title);
    banner.pinned(anchor::kTop, onSide(player.side, kScorePlace));
    banner.node().child("Title").get<Text>().color = player.role.top;
    return *banner;
}

/// A dotted line between the two players' halves.
void addDivider(Node& world) {
    constexpr int kDots = 26;
    constexpr Color kFaint = theme::kWhite.withAlpha(0.55f);
    Node& divider = world.addChild("Divider").stretched();
    // Dot 13 of 26 stands at 13 / 26 = 0.5 of the height, and the last at 25 / 26, about 0.96. The
    // cast matters, since whole-number division would put every dot at 0.
    for (int dot = 0; dot < kDots; ++dot) {
        kit::box(divider, "Dot", {kFaint, kFaint, kInfinity})
            .pinned({0.5f, static_cast<float>(dot) / kDots})
            .sized({3, 9});
    }
}

/// A hand that shows the pull in that player's half.
Node& addHint(Node& interface, const Player& player) {
    Node& hint = interface.addChild("Hint").at(onSide(player.side, kHintPlace));
    kit::text(hint, "Title", player.title, kit::inked(22), player.role.top).at({0, 76});
    kit::text(hint, "Text", "TPHint", kit::inked(kit::kBodySize)).at({0, 52});

    // The left hand goes from (30, 14) to (-34, -16), the right one from (-30, 14) to (34, -16):
    // down and back, away from the opponent.
    const Vec2 from = onSide(player.side, {30, 14});
    const Vec2 to = onSide(player.side, {-34, -16});
    kit::picture(hint, "Start", "aim-start").at(from);
    kit::picture(hint, "Hand", "tutorial-hand");
    AnimationClip pull(Wrap::Loop);
    // The hand fades in while it rests until 0.25 s, pulls until 1 s and is gone by 1.4 s, so its
    // jump back to the start of the loop is not seen.
    pull.position("Hand", {{0.25f, from}, {1, to, Ease::InOutQuad}})
        .opacity("Hand", {{0, 0}, {0.15f, 1}, {1.2f, 1}, {1.4f, 0}});
    hint.add<Animator>(pull);
    return hint;
}

/// Returns that player's death. The hint stays until the player's first pull.
DragConsoleController::StickmanDieEvent& addSide(const kit::Stage& stage, Node& sides, const Player& player) {
    const auto [root, holder, drag] = arena::duellistTemplate(sides, player.side);
    arena::skillIndicator(stage.interface, player.side, holder);
    drag.onDragging.wire(addHint(stage.interface, player), [](Node& hint) { hint.destroy(); });
    // The event of the template itself, by reference, so that the caller can wire it to a score.
    return drag.dieEvent;
}

void addRankingRow(Node& ranking, const Player& player) {
    Node& row = kit::box(ranking, player.name, kit::kWellBox).sized(kRowSize);
    const int character = StickmanUpdater::chosenCharacter(player.side == Side::Left);
    Node& portrait = kit::box(row, "Portrait", {skyOf(character), theme::kCream, 9});
    portrait.sized(kAvatarSize * kAvatarScale).pinned(anchor::kLeft, {34, 0});
    // Scaled by the same 0.76 as the box around it, so the two keep their proportions.
    instantiate(OnlineCharacterSkeletonAvatarController::templateName(character), &portrait)
        .setScale(kAvatarScale);

    kit::text(row, "Name", player.title, kit::inked(20, anchor::kLeft), player.role.top)
        .pinned(anchor::kLeft, {74, 0});
    kit::icon(row, "Crown", "icon-crown", 38).pinned(anchor::kRight, {-104, 1});
    // Empty for now, as there is no score yet when the scene is built.
    kit::text(row, "value", {}, kit::inked(32)).pinned(anchor::kRight, {-42, 1}).sized({64, 44});
}

Node& addResult(Node& popups, TwoPlayerController& match) {
    Node& root = popups.addChild("GameOverMenu");
    root.setActive(false);
    auto [popup, body] = kit::popup(root, "TPGameOverTitle", {400, 288});
    kit::caption(body, "Title", {}).pinned(anchor::kTop, {0, -19}).sized({kRowSize.x, 40});

    Node& ranking = kit::column(body, "Param", 6).pinned(anchor::kTop, {0, -107});
    // The column stacks its rows in the order in which they are added, so the right player starts
    // on top.
    addRankingRow(ranking, kRight);
    addRankingRow(ranking, kLeft);

    const auto [home, share, replay] = arena::resultButtons(body);
    home.wire(match, &TwoPlayerController::toStartMenu);
    share.wire(match, &TwoPlayerController::shareButton);
    replay.wire(match, &TwoPlayerController::resetGame);
    arena::firework(root);
    return root;
}

}  // namespace

void buildTwoPlayerScene(Node& root) {
    const kit::Stage stage = arena::battleStage(root);
    auto& match = root.addChild("Match").add<TwoPlayerController>();

    addDivider(stage.world);
    match.barrierPanel = arena::barrier(stage.world);
    arena::killZones(stage.world);
    Node& sides = stage.world.addChild("Sides").stretched();
    match.sides = sides.add<TwoPlayerAutomaticRespawn>();
    // A death scores for the opponent. `scoreBarB` is the right player's, so the left player's
    // death calls `addScoreB`, and the right player's calls `addScoreA`.
    addSide(stage, sides, kLeft).wire(match, &TwoPlayerController::addScoreB);
    addSide(stage, sides, kRight).wire(match, &TwoPlayerController::addScoreA);

    match.scoreBarA = addScore(stage.interface, "ScoreA", kLeft);
    match.scoreBarB = addScore(stage.interface, "ScoreB", kRight);
    Node& clock = arena::banner(stage.interface, "Clock", "TPTime").child("Value");
    arena::countdown(clock, kMatchSeconds).onCountFinish.wire(match, &TwoPlayerController::gameOver);
    clock.add<AudioSource>("match-start").playOnCreate = true;

    arena::pauseMenu(stage, match);
    match.gameOverMenu = addResult(stage.popups, match);
}
