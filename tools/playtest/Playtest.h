#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"

class Window;

struct PlaytestOptions {
    std::uint64_t seed = 1;
    /// Frames keep pace with the system's clock, and so do the drawing layer's budgets, as in the game.
    /// Otherwise they run flat out on a virtual clock, and the budgets follow the frames: a seed plays the
    /// same frames on any machine, however busy.
    bool realtime = false;
    /// The drawing layer's budgets read the steady clock even where frames run on a virtual one, as a
    /// benchmark that times the frames needs.
    bool steadyBudgets = false;
    /// Where the virtual clock starts, unless an earlier run on the same profile has passed that moment.
    WallClock::LocalTime clockStart = WallClock::systemNow();
    /// Every frame is painted, into a window that shows nothing, as the game paints it. Otherwise a frame is
    /// painted only for `shot`.
    bool painted = false;
    /// Sounds go to the sound device that SDL_AUDIODRIVER names (`dummy` hears them without a speaker).
    /// Otherwise the game is silent.
    bool audible = false;
    /// Unset, the decoded clips keep to the game's budget.
    std::optional<std::size_t> decodedClipBudget;
    /// Unset, the game speaks the language that the machine is set to.
    std::optional<SystemLanguage> language;
    /// Empty, the assets that the build installed.
    std::filesystem::path assetFolder;
};

/// The real game, with the same content, wiring and input path, but played by a script and, unless asked
/// to paint every frame, drawn only on request. Places and sizes are world units. An operation that cannot be
/// done throws.
class Playtest {
public:
    static constexpr int kFramesPerSecond = 60;

    struct SeenButton {
        std::string path;
        Rect area;
        /// A point at which a touch reaches it.
        Vec2 touchPoint;
    };
    struct SeenText {
        std::string path;
        std::string text;
        Rect area;
    };
    struct SeenFighter {
        /// It has a drag control.
        bool player;
        bool alive;
        float health;
        Vec2 bow;
        Vec2 chest;
        Vec2 head;
    };

    Playtest(const Settings& settings, const PlaytestOptions& options);
    ~Playtest();

    void frame();
    void wait(float duration);
    void load(const std::string& scene);

    /// Each of these is one event and a frame.
    void press(Vec2 at, int finger = 0) { send(TouchEvent{TouchEvent::Kind::Press, at, finger}); }
    void move(Vec2 to, int finger = 0) { send(TouchEvent{TouchEvent::Kind::Move, to, finger}); }
    void release(Vec2 at, int finger = 0) { send(TouchEvent{TouchEvent::Kind::Release, at, finger}); }
    void key(Key key) { send(key); }
    void type(std::string text) { send(TypedText{std::move(text)}); }

    /// Presses and releases on the button whose path ends in `name`.
    void tap(const std::string& name);
    /// That button, if a touch reaches it now.
    std::optional<SeenButton> findButton(const std::string& name) const;

    /// The buttons that a touch reaches now and that would act on it.
    std::vector<SeenButton> buttons() const;
    std::vector<SeenText> texts() const;
    std::vector<SeenFighter> fighters() const;

    void giveCoins(std::int64_t amount);
    void giveDiamonds(int amount);

    /// The bytes that the frame's batches hold room for, drawn or kept. None before a frame is painted.
    std::size_t batchBytes() const;
    /// The bytes of the textures that the pictures of sprites and glyphs are kept on. None before a frame is
    /// painted.
    std::size_t pictureBytes() const;
    /// The most that the batches held at the end of a painted frame since the last call.
    std::size_t takeMostBatchBytes() { return std::exchange(mostBatchBytes_, 0); }

    /// Draws the present frame into a PNG file.
    void shot(const std::filesystem::path& file);

private:
    void send(InputEvent event);
    Window& window();

    Vec2 windowSize_;
    std::filesystem::path clockFile_;
    bool painted_;
    std::optional<FramePacer> pacer_;
    Game game_;
    std::unique_ptr<Window> window_;
    std::size_t mostBatchBytes_ = 0;
};

/// Whether the last steps of `path` are `ending`.
bool pathEndsIn(std::string_view path, std::string_view ending);
