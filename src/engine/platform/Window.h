#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/math/Vec2.h"

struct WindowSetup {
    Vec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws the same pixels without a display, and takes no input.
    bool offscreen = false;
};

/// Shows the running engine and feeds it the player's input. Make it after the `Engine`.
class Window {
public:
    /// Throws `std::runtime_error` with one clear line when there is no display.
    explicit Window(const WindowSetup& setup);
    ~Window();

    /// Posts what has happened to `input()`, keeps `screen()` true, and tells `world()` when the window is
    /// minimised, restored or closed.
    void pollEvents();
    bool isMinimised() const;
    /// Sleeps until there is something to poll, or for `longestSeconds`.
    void waitForEvent(float longestSeconds = 0.25f);

    /// Paints the scene, for `present` to show.
    void draw();
    /// Waits for the display's next refresh, where it has one.
    void present();
    /// Those of the last `draw`.
    int drawCalls() const;

    /// The bytes that the frame's batches hold room for, drawn or kept.
    std::size_t batchBytes() const;
    /// The bytes of the textures that the pictures of sprites and glyphs are kept on.
    std::size_t pictureBytes() const;

    /// What the last `draw` painted.
    Bitmap screenshot();
    /// The same as a PNG. Throws `std::runtime_error` when it cannot be written.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
