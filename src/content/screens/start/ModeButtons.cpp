/*
 * Fills the middle of the start scene with a large play button, two smaller mode buttons below it
 * and a guide laid over the play button. Presses go to the StartSceneController that is passed in,
 * which also receives the text that shows the score. The guide takes its place and size from the
 * same constants as the play button, so the two stay together when these change.
 */
#include "content/screens/start/ModeButtons.h"

#include "content/kit/Kit.h"
#include "content/kit/TappingHand.h"
#include "content/screens/start/Runners.h"
#include "core/ui/touch/RectTransformTouch.h"
#include "engine/ui/Canvas.h"
#include "menus/rewards/FirstPlayButtonController.h"
#include "menus/start/PlayButtonGuideController.h"
#include "menus/start/StartMenuGuideController.h"
#include "menus/start/StartSceneController.h"

namespace {

constexpr Vec2 kPlayPlace{0, 1};
constexpr Vec2 kPlaySize{298, 110};
constexpr Vec2 kModeSize{146, 82};
constexpr Vec2 kOnlinePlace{76, -103};
// The mirror image of the online button's place. The centres are 152 apart and each button is 146
// wide, which leaves a gap of 6 and makes the pair 298 wide, the same as the play button.
constexpr Vec2 kTwoPlayerPlace{-kOnlinePlace.x, kOnlinePlace.y};
constexpr Color kScoreGroove = Color::hex(0x8A420E);

/// A label stuck on a corner of the play button.
Node& addTag(Node& parent, std::string name, const kit::Role& role, Vec2 size, float tilt) {
    Node& tag = kit::box(parent, std::move(name), {role.top, role.bottom, 10, theme::kInk, theme::kOutline});
    tag.sized(size).setRotation(tilt);
    return tag;
}

void addFirstPlayTag(Node& panel) {
    Node& tag = addTag(panel, "FirstPlay", kit::Alert, {78, 29}, -8).at({130, 54});
    tag.add<Kept>();
    kit::icon(tag, "Coin", "icon-coin", 23).at({-23, 0});
    tag.add<FirstPlayButtonController>().CoinText = kit::text(tag, "Bonus", {}, kit::inked(16)).at({11, 1});
}

void addPlayButton(Node& screen, StartSceneController& controller) {
    // The pulse works on a holder around the button, so the first play tag, which hangs on the
    // holder too, moves along with it.
    Node& panel = kit::pulse(screen.addChild("SinglePlayer").at(kPlayPlace));
    Node& play = kit::blankButton(panel, "playButton", kit::Primary, kPlaySize, 21, 8)
                     .wire(controller, &StartSceneController::playButton);
    Node& label = play.child("Label");
    kit::picture(label, "Emblem", "play-emblem").at({-89, 0});
    kit::text(label, "Text", "SSPlay", kit::inked(46)).at({46, 16}).sized({170, 60});
    kit::box(label, "Groove", {kScoreGroove, kScoreGroove, kInfinity}).at({46, -32}).sized({144, 22});
    // Lies in the groove above and has to be moved together with it. It is 14 narrower, which
    // keeps the digits 7 clear of each rounded end.
    controller.score = kit::text(label, "Score", {}, kit::plain(kit::kBodySize), theme::kCream)
                           .at({46, -32})
                           .sized({130, 22});
    addFirstPlayTag(panel);
}

kit::Widget<Button> addModeButton(Node& screen, std::string name, const kit::Role& role,
                                  const kit::Words& words) {
    const auto button = kit::blankButton(screen, std::move(name), role, kModeSize, 17, 6);
    kit::text(button.node().child("Label"), "Text", words, kit::inked(18)).at({0, -23}).sized({126, 26});
    return button;
}

// One picture serves for both archers: the right one is tinted and mirrored by a scale of -1 in x.
void addArchers(Node& label) {
    kit::picture(label, "Left", "figure-archer").at({-38, -10});
    kit::text(label, "Versus", "SSVersus", kit::inked(14), kit::Primary.top).at({0, 8});
    const auto right = kit::picture(label, "Right", "figure-archer").at({38, -10});
    right->color = kit::Primary.top;
    right.node().setScale({-1, 1});
}

void addGuide(Node& screen) {
    Node& guides = screen.addChild("Guides");
    Node& area = guides.addChild("PlayGuide").at(kPlayPlace).sized(kPlaySize);
    // The guide's area starts switched off, while its parent stays active and carries the
    // StartMenuGuideController that holds the guide.
    area.setActive(false);

    // Hint and hand share this node, which the controller gets as its view. The touch area is on
    // the parent, which has the full size of the play button.
    Node& view = area.addChild("View");
    Node& tag = kit::popIn(addTag(view, "Hint", kit::Secondary, {112, 30}, 4).at({-52, 57}));
    kit::text(tag, "Text", "SSStartHere", kit::inked(16)).stretched(6, 0, 6, 1);
    kit::tappingHand(view).at({-80, -6});

    auto& guide = area.add<PlayButtonGuideController>();
    guide.playTouchGuideButton = area.add<RectTransformTouch>();
    guide.playTouchGuideView = view;
    guides.add<StartMenuGuideController>().playButtonGuide = guide;
}

}  // namespace

void addModeButtons(Node& screen, StartSceneController& controller) {
    addPlayButton(screen, controller);

    Node& twoPlayers = addModeButton(screen, "twoPlayerButton", kit::Video, "SSTwoPlayers")
                           .at(kTwoPlayerPlace)
                           .wire(controller, &StartSceneController::twoPlayerButton);
    addArchers(twoPlayers.child("Label"));

    Node& online = addModeButton(screen, "onlinePlayButton", kit::Buy, "SSOnline")
                       .at(kOnlinePlace)
                       .wire(controller, &StartSceneController::onlinePlayButton);
    Node& runners = online.child("Label").addChild("Runners").at({0, 12}).sized({kModeSize.x - 6, 46});
    // The figures keep moving, so the window is marked Live, like the clock and the mark on a
    // reward tile.
    runners.add<Live>();
    addRunners(runners);

    addGuide(screen);
}
