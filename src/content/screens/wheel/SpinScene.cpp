/*
 * Builds the scene with the lucky wheel on the left and, on the right, a panel with the stock, the
 * countdown and the buttons that spin. The SpinRewardController on the panel ties them together:
 * it holds the wheel's SpinController, the countdown and the holders of the three buttons, whose
 * presses call back into it. Its spin field must be set before addSpinButtons, which wires to the
 * wheel's events. Those events, a spin that starts and a prize that is won, also drive the good
 * luck caption and the wait before the notification.
 */
#include "content/kit/Kit.h"
#include "content/kit/Rewards.h"
#include "content/kit/Wheel.h"
#include "content/screens/Screens.h"
#include "content/screens/wheel/LuckyWheel.h"
#include "core/scene/GameLanguage.h"
#include "core/ui/timers/CountdownController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/draw/WarmUp.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/rewards/SpinController.h"
#include "menus/rewards/SpinItemViewController.h"
#include "menus/rewards/SpinRewardController.h"
#include "menus/rewards/SpinRewardSceneController.h"
#include "menus/start/MenuPopupPriority.h"

namespace {

constexpr Vec2 kWheelPlace{-160, -16};
constexpr Vec2 kPanelPlace{212, -26};
constexpr Vec2 kPanelSize{290, 330};
constexpr Vec2 kSpinButtonSize{230, 52};
constexpr float kStatusHeight = 8;
constexpr float kUpperButton = -50;
constexpr float kLowerButton = -112;
constexpr float kRestSeconds = 4;

/// A holder that springs in and out by its flag "show", and is out of reach while it is out.
Node& addShowable(Node& panel, std::string name, float height) {
    // Reach is animated along with the look. It is 1 from the first key on, so a button can
    // already be pressed while it is still springing up to its full size.
    AnimationClip in(Wrap::Hold);
    in.scale("", {{0, 0.7f}, {0.22f, 1, Ease::OutBack}})
        .opacity("", {{0, 0}, {0.1f, 1}})
        .value("", "touchable", kit::setTouchable, {{0, 1}});
    AnimationClip out(Wrap::Hold);
    out.scale("", {{0, 0.7f}}).opacity("", {{0, 0}}).value("", "touchable", kit::setTouchable, {{0, 0}});

    Node& holder = panel.addChild(std::move(name)).at({0, height});
    // Real time lets the holders spring in and out even when game time is slowed or halted.
    holder.add<StateAnimator>(TimeBase::Real)
        .state("out", out)
        .state("in", in)
        .when("out", "in", "show", true)
        .when("in", "out", "show", false, 0.1f);
    return holder;
}

void addStock(Node& panel) {
    Node& well = kit::box(panel, "Stock", kit::kWellBox).pinned(anchor::kTop, {0, -82}).sized({254, 88});
    kit::text(well, "Title", "SpinStock", kit::plain(kit::kDetailSize), theme::kMuted)
        .pinned(anchor::kTop, {0, -13});
    Node& items = kit::row(well, "Items", 10).at({0, -9});
    // The first value names the tile and is also the key for SpinItemViewController, the second
    // only picks the icon. Both must stand for the same reward, or a tile would show one thing and
    // count another.
    for (const auto& [type, kind] : {std::pair{"health", Reward::Kind::Health},
                                     {"superdamage", Reward::Kind::SuperDamage},
                                     {"shield", Reward::Kind::Shield},
                                     {"freeze", Reward::Kind::Freeze}}) {
        const kit::RewardTile tile = kit::rewardTile(items, type, 48);
        tile.icon.sprite = kit::iconOf(kind);
        tile.node.add<SpinItemViewController>(type, tile.amount);
    }
}

CountdownController& addCountdown(Node& panel) {
    Node& line = kit::row(panel, "Countdown", 8).at({0, kStatusHeight});
    // The line starts out hidden, and the caller hands its countdown to the SpinRewardController.
    line.setActive(false);
    kit::text(line, "Label", "SpinFreeIn", kit::plain(kit::kBodySize), theme::kCream);
    Node& clock = kit::box(line, "Clock", kit::kWellBox).sized({92, 30});
    kit::icon(clock, "Icon", "icon-clock", 22).pinned(anchor::kLeft, {16, 0});
    auto& countdown = line.add<CountdownController>();
    countdown.text = kit::text(clock, "Time", {}, kit::plain(16, anchor::kLeft), theme::kCoin)
                         .pinned(anchor::kLeft, {33, 0});
    return countdown;
}

void addSpinButtons(SpinRewardController& controls) {
    Node& panel = controls.node();
    // Halfway between the two lower buttons, at (-50 - 112) / 2 = -81. The free spin button and
    // the good luck caption each take the room of the pair, so they share one spot.
    constexpr float kBetween = (kUpperButton + kLowerButton) / 2;

    controls.freeSpinButton = addShowable(panel, "Free", kBetween);
    // The text is placed relative to its holder at -81, so 8 + 81 = 89 brings it back to height 8
    // on the panel. That is the line of the countdown, and both springs in and out with the free
    // button.
    kit::text(*controls.freeSpinButton, "Ready", "SpinReady", kit::plain(16), theme::kCoin)
        .at({0, kStatusHeight - kBetween});
    // The pulse gets a node of its own, because the state animator already sets the scale of the
    // holder.
    Node& pulsing = kit::pulse(controls.freeSpinButton->addChild("Pulse"));
    Node& free = kit::blankButton(pulsing, "freeSpin", kit::Primary, {kSpinButtonSize.x, 88}, 18, 8)
                     .wire(controls, &SpinRewardController::freeSpin);
    kit::text(free.child("Label"), "Text", "SpinFree", kit::inked(34)).stretched();

    controls.videoSpinButton = addShowable(panel, "Video", kUpperButton);
    kit::button(*controls.videoSpinButton, "videoSpin", kit::Video, "SpinVideo", "icon-video")
        .sized(kSpinButtonSize)
        .wire(controls, &SpinRewardController::videoSpin);

    controls.coinSpinButton = addShowable(panel, "Coin", kLowerButton);
    // The price is filled in here, once, while the scene is built. The result is finished text and
    // not a key such as SpinVideo, hence kit::raw.
    const kit::Words price = kit::raw(GameLanguage::format("SpinCoins", SpinRewardController::spinCoin));
    kit::button(*controls.coinSpinButton, "coinSpin", kit::Buy, price, "icon-coin")
        .sized(kSpinButtonSize)
        .wire(controls, &SpinRewardController::coinSpin);

    // The controller has no field for this holder. The wheel's own events set its flag, so the
    // caption shows from the start of a spin until its prize is won.
    Node& wish = addShowable(panel, "Turning", kBetween);
    kit::bob(kit::caption(wish, "Text", "SpinGoodLuck", 34), 5, 0.8f);
    controls.spin->onSpinStarted.wire(wish.get<StateAnimator>(), &StateAnimator::set, "show", true);
    controls.spin->onPrizeWon.wire(wish.get<StateAnimator>(), &StateAnimator::set, "show", false);
}

/// A player who rests after a prize may hear the notification that is due, once in a visit.
void addNotification(Node& sheet, SpinController& spin) {
    Node& rest = sheet.addChild("Rest");
    Node& notification = rest.addChild("Notification");
    // The clip first plays after a prize, so until then nothing else would keep the checker
    // switched off.
    notification.setActive(false);
    notification.add<StartScreenNotificationChecker>();

    auto& timer = rest.add<Animator>();
    timer.addClip("rest",
                  AnimationClip(Wrap::Hold).active("Notification", {{0, false}, {kRestSeconds, true}}));
    // The clip holds its last frame, so a further prize has to restart it. That hides the
    // notification again and begins a new wait of 4 seconds. A spin that starts within the wait
    // stops the clip before the notification comes on.
    spin.onPrizeWon.wire(timer, [](Animator& animator) { animator.restart("rest"); });
    spin.onSpinStarted.wire(timer, [](Animator& animator) { animator.stop("rest"); });
}

}  // namespace

void buildSpinScene(Node& root) {
    const kit::Stage stage = kit::stage(root, kit::Scenery::Menu);
    // What it hides, the mark that lights the prize among it, it shows at every spin.
    stage.warmUp.wholeScene = true;
    // Rays and tower belong to the world and the wheel to the interface, so all three take their
    // place from kWheelPlace to stay in line.
    kit::spin(kit::icon(stage.world, "Rays", "rays", 640).at(kWheelPlace), 40);
    kit::picture(stage.world, "Tower", "tower", 1.9f).at(kWheelPlace + Vec2{0, -146});

    Node& panel = kit::panel(stage.interface, "Panel", kPanelSize).at(kPanelPlace);
    kit::ribbon(panel, "SpinTitle");
    addStock(panel);
    auto& controls = panel.add<SpinRewardController>();
    controls.spin = makeSpinnable(kit::wheelPicture(stage.interface).at(kWheelPlace));
    controls.countdownTemplate = addCountdown(panel);
    addSpinButtons(controls);

    kit::walletCounters(stage.interface, kit::CounterUse::Shows);
    kit::homeButton(stage.interface, "backButton")
        .wire(stage.interface.add<SpinRewardSceneController>(), &SpinRewardSceneController::backButton);
    stage.interface.add<BuyArmorNotificationShow>();
    addNotification(stage.interface, *controls.spin);
}
