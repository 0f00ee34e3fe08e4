#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/WallClock.h"
#include "engine/math/Vec2.h"
#include "engine/platform/SystemLanguage.h"

/// All that a run depends on from outside, so that a seeded run with a virtual clock repeats exactly.
struct EngineSetup {
    std::filesystem::path assetFolder;
    std::filesystem::path profileFolder;
    std::uint64_t seed = 0;
    /// Unset, the date and time are the system's.
    std::optional<WallClock::LocalTime> virtualClockStart;
    Vec2 pixelSize{1280, 720};
    /// Off, nothing reaches the person at the machine: no vibration, no opened link.
    bool interactive = false;
    /// Unset, the game speaks the language that the machine is set to.
    std::optional<SystemLanguage> language;
    /// Sounds go to the sound device (SDL_AUDIODRIVER may name its driver). Off, the game plays in silence.
    bool audible = false;
    /// Unset, the decoded clips keep to `Mixer::kDecodedBudget`.
    std::optional<std::size_t> decodedClipBudget;
    /// On, the drawing layer's budgets follow a clock that stands still until whoever runs the frames moves
    /// it (`budgetClock()`), rather than the steady clock.
    bool drivenBudgets = false;
};

/// Owns the engine's services and runs them frame by frame. It knows no window: whoever owns it posts the
/// input, sets the screen's size and draws.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    /// Runs one frame that stands for `realSeconds`. `draw` is called when the frame is ready to be seen.
    void runFrame(float realSeconds, const std::function<void()>& draw = {});

    /// Where the build puts the assets: beside the running program's folder.
    static std::filesystem::path installedAssetFolder();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};
