/*
 * Runs the game frame by frame and holds what a run needs around it: the pacer, the clock file and
 * a window that is made on first use. Events and loads each end in frame(), which steps by a fixed
 * 1/60 s or, in real time, by what the pacer returns. On the virtual clock, the constructor takes
 * up the time that the destructor of an earlier run left in the profile.
 */
#include "playtest/Playtest.h"

#include <fstream>

#include "core/prefs/GamePref.h"
#include "core/ui/wallet/CoinController.h"
#include "core/ui/wallet/DiamondController.h"
#include "engine/draw/BudgetClock.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace {

constexpr std::chrono::duration<double> kFrame{1. / Playtest::kFramesPerSecond};

/// The virtual clock outruns the real one, so it is carried from run to run: time must not go backwards for
/// a profile, or what it has rented would seem to be bought in the future.
WallClock::LocalTime resumeClock(const std::filesystem::path& clockFile, WallClock::LocalTime start) {
    // If the file is missing the read leaves this at 0, the epoch, and the later `start` wins. The
    // number is taken as milliseconds, so the destructor must write that unit.
    std::int64_t reached = 0;
    std::ifstream(clockFile) >> reached;
    return std::max(start, WallClock::LocalTime(std::chrono::milliseconds(reached)));
}

EngineSetup setupFor(const PlaytestOptions& options, const std::filesystem::path& clockFile) {
    EngineSetup setup{.assetFolder = options.assetFolder,
                      .seed = options.seed,
                      .language = options.language,
                      .audible = options.audible,
                      .decodedClipBudget = options.decodedClipBudget,
                      .drivenBudgets = !options.realtime && !options.steadyBudgets};
    // In real time the start stays unset and the clock file is not read, just as the destructor
    // then does not write it.
    if (!options.realtime) setup.virtualClockStart = resumeClock(clockFile, options.clockStart);
    return setup;
}

}  // namespace

// Members are initialised in the order of their declaration, so clockFile_ must stay declared
// before game_, whose setup reads it.
Playtest::Playtest(const Settings& settings, const PlaytestOptions& options)
    : windowSize_(settings.windowSize),
      clockFile_(settings.profile / "playtest-clock"),
      painted_(options.painted),
      game_(settings, setupFor(options, clockFile_)) {
    if (options.realtime) pacer_.emplace();
    frame();
}

Playtest::~Playtest() {
    // The members still exist while this body runs, so the clock is read before the game is torn
    // down.
    if (!pacer_) std::ofstream(clockFile_) << wallClock().now().time_since_epoch().count();
}

void Playtest::frame() {
    const float seconds = pacer_ ? pacer_->awaitNextFrame(kFramesPerSecond) : 1.f / kFramesPerSecond;
    // The budget clock moves before the frame runs, so drawing in this frame already sees the new
    // time.
    if (budgetClock().isDriven())
        budgetClock().advance(std::chrono::duration_cast<BudgetClock::Duration>(kFrame));
    if (!painted_) return game_.runFrame(seconds);
    Window& painter = window();
    game_.runFrame(seconds, [&] { painter.draw(); });
    painter.present();
    mostBatchBytes_ = std::max(mostBatchBytes_, painter.batchBytes());
}

void Playtest::wait(float duration) {
    // Half a frame is taken off so that rounding cannot add a frame. For wait(1) the end lies at
    // 0.992 s: after 59 frames 0.983 s have passed and one more runs, after 60 it stops. wait(0)
    // runs none.
    const double end = gameTime().realNow() + duration - 0.5 / kFramesPerSecond;
    while (gameTime().realNow() < end) frame();
}

void Playtest::load(const std::string& scene) {
    if (!world().hasScene(scene)) throw std::runtime_error("no scene is called \"" + scene + "\"");
    // A scene left while time was slowed or stopped would otherwise hand its scale to the next
    // one.
    gameTime().scale = 1;
    world().loadScene(scene);
    world().runSceneLoad();
    frame();
}

void Playtest::tap(const std::string& name) {
    const auto button = findButton(name);
    if (!button) throw std::runtime_error("no touch reaches a button \"" + name + "\"");
    // `button` is a copy, so the release can use its point even if the press moved or removed the
    // node. The two take a frame each.
    press(button->touchPoint);
    release(button->touchPoint);
}

void Playtest::giveCoins(std::int64_t amount) {
    GamePref::addCoin(amount);
    CoinController::UpdateUIAll();
}

void Playtest::giveDiamonds(int amount) {
    GamePref::addDiamond(amount);
    DiamondController::UpdateUIAll();
}

std::size_t Playtest::batchBytes() const {
    return window_ ? window_->batchBytes() : 0;
}

std::size_t Playtest::pictureBytes() const {
    return window_ ? window_->pictureBytes() : 0;
}

void Playtest::shot(const std::filesystem::path& file) {
    // window() comes first because it makes the window if no frame was painted; after it window_
    // is set. No game frame runs, so a shot does not move time on.
    window().draw();
    window_->saveScreenshot(file);
}

Window& Playtest::window() {
    if (!window_) window_ = std::make_unique<Window>(WindowSetup{.size = windowSize_, .offscreen = true});
    return *window_;
}

void Playtest::send(InputEvent event) {
    // Posted before the frame so that this very frame can handle it.
    input().post(std::move(event));
    frame();
}
