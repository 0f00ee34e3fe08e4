/*
 * Builds the inactive popup that closes a match: the score, the best score, the coins and a row of
 * three buttons. `gameOverMenu` lays out the nodes with empty values and wires the presses, home
 * and replay to the scene, sharing and the doubling of coins to the menu's own controller.
 * `resultButtons` and `firework` can also be called from elsewhere, so the first leaves its
 * buttons unwired and the second leaves its node inactive.
 */
#include "content/arenas/GameOverMenu.h"

#include "battle/modes/BattleSceneController.h"
#include "battle/modes/GameOverMenuController.h"
#include "content/kit/Kit.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"

namespace arena {
namespace {

constexpr float kParamHeight = 128;
constexpr float kScoreWidth = 150;
// Two lines and the gap between them add up to `kParamHeight`, so together they are as tall as the
// score well beside them.
constexpr Vec2 kLineSize{208, (kParamHeight - theme::kCardGap) / 2};

struct Salvo {
    Vec2 place;
    float time;
};

// Each time must stay below `kSalvoRound`, or its burst would fall outside the loop. The last goes
// off at 1.6 of 2.2 seconds.
constexpr Salvo kSalvos[] = {{{-280, 90}, 0}, {{285, 110}, 0.45f}, {{-300, -50}, 1.1f}, {{290, -30}, 1.6f}};
constexpr float kSalvoRound = 2.2f;

void addScore(Node& param) {
    Node& well = kit::box(param, "Score", kit::kWellBox).sized({kScoreWidth, kParamHeight});
    // The pin places the well's centre, so half its width puts its left edge on that of `param`.
    well.pinned(anchor::kLeft, {kScoreWidth / 2, 0});
    kit::text(well, "Title", "BattleScore", kit::plain(kit::kBodySize), theme::kMuted).at({0, 43});
    kit::caption(well, "Value", {}, 58).at({0, -4}).sized({kScoreWidth - 20, 76});
}

Node& addLine(Node& param, std::string name, const kit::Words& title, Sprite icon, Vec2 corner) {
    // Pivot and pin share one corner, so the well lies inside `param` with the two corners
    // touching.
    Node& well =
        kit::box(param, std::move(name), kit::kWellBox).sized(kLineSize).pivoted(corner).pinned(corner);
    kit::icon(well, "Icon", icon, 42).pinned(anchor::kLeft, {28, 0});
    kit::text(well, "Title", title, kit::plain(kit::kDetailSize, anchor::kLeft), theme::kMuted)
        .pinned(anchor::kLeft, {56, 14});
    // The value covers 56 to 128 of the line's 208. The doubling button on the coin line starts
    // right there: 72 wide with its centre 44 from the right edge, it covers 128 to 200.
    kit::text(well, "Value", {}, kit::inked(23, anchor::kLeft))
        .pivoted(anchor::kLeft)
        .pinned(anchor::kLeft, {56, -7})
        .sized({72, 32});
    return well;
}

void addButtons(Node& body, GameOverMenuController& menu, BattleSceneController& scene) {
    const auto [home, share, replay] = resultButtons(body);
    home.wire(scene, &BattleSceneController::toStartMenu);
    share.wire(menu, &GameOverMenuController::ShareButton);
    replay.wire(scene, &BattleSceneController::resetGame);
}

}  // namespace

ResultButtons resultButtons(Node& body) {
    Node& row = kit::buttonRow(body);
    const auto square = [&](const char* name, Sprite icon) -> Button& {
        return *kit::iconButton(row, name, kit::Secondary, icon, kit::kButtonHeight, 13);
    };
    // Items in braces are evaluated from left to right, so the buttons join the row as home,
    // share, replay. Arguments in parentheses would not promise that order.
    const ResultButtons buttons{square("toStartMenu", "icon-home"), square("ShareButton", "icon-leaderboard"),
                                *kit::button(row, "resetGame", kit::Primary, "GameOverReplay", "icon-replay")
                                     .sized({256, kit::kButtonHeight})};
    kit::pressOnBackKey(buttons.home);
    return buttons;
}

Node& firework(Node& parent) {
    Node& node = parent.addChild("Firework");
    node.setActive(false);
    node.add<AudioSource>("FireWork").playOnCreate = true;
    for (const Salvo& salvo : kSalvos) {
        // Each salvo has its own place, and so its own node and particle system. The common
        // duration keeps their bursts in step.
        auto& sparks = node.addChild("Salvo").at(salvo.place).add<ParticleSystem>();
        sparks.sprites = {"confetti", "star", "sparkle"};
        sparks.tints = {kit::Primary.top, kit::Buy.top, kit::Video.top, kit::Alert.top, theme::kWhite};
        sparks.timeBase = TimeBase::Real;
        sparks.looping = true;
        sparks.duration = kSalvoRound;
        sparks.bursts = {{salvo.time, 44}};
        sparks.speed = {70, 230};
        sparks.drag = 2.4f;
        sparks.gravity = 90;
        sparks.size = {7, 14};
        sparks.spin = {-300, 300};
        sparks.lifetime = {1, 1.6f};
        sparks.sizeOverLife = {{0.6f, 1}, {1, 0}};
    }
    return node;
}

GameOverMenuController& gameOverMenu(Node& popups, BattleSceneController& scene) {
    Node& root = popups.addChild("GameOverMenu");
    root.setActive(false);
    auto [popup, body] = kit::popup(root, "GameOverTitle", {400, 250});
    auto& menu = root.add<GameOverMenuController>();

    // The insets leave a strip of exactly `kParamHeight`: in a body 250 tall they are 4 and 118,
    // and 250 - 4 - 118 = 128.
    Node& param = body.addChild("Param").stretched(0, 4, 0, body.size().y - kParamHeight - 4);
    addScore(param);
    addLine(param, "Best", "GameOverBest", "icon-trophy", anchor::kTopRight);
    Node& coin = addLine(param, "Coin", "GameOverCoins", "icon-coins", anchor::kBottomRight);
    menu.X2Tranform = kit::button(coin, "DuplicateCoin", kit::Video, kit::raw("×2"), "icon-video")
                          .sized({72, 42})
                          .pinned(anchor::kRight, {-44, 0})
                          .wire(menu, &GameOverMenuController::DuplicateCoin);
    addButtons(body, menu, scene);
    kit::walletCounters(root, kit::CounterUse::Shows);

    // The caption is a child of the firework, so activating that one node shows both.
    kit::pulse(kit::caption(firework(root), "NewBest", "GameOverNewBest").at({0, 165}));
    return menu;
}

}  // namespace arena
