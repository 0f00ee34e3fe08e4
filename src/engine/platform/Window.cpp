/*
 * Opens the game's window, paints into it and passes its events on. `Parts` owns the video
 * connection, window, renderer and input translator. `pollEvents` empties SDL's queue: a quit goes
 * to the world, window events to `Parts::handle`, and the rest to `WindowInput`. Size and density
 * are written to the shared `screen()`, from which input positions are worked out.
 */
#include "engine/platform/Window.h"

#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/audio/Audio.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSource.h"
#include "engine/platform/Display.h"
#include "engine/platform/WindowInput.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kTitle = "Quiverling";
constexpr const char* kIcon = "icon-weapons";
constexpr float kIconPixels = 128;
constexpr Vec2 kSmallestSize{320, 180};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Shares the bitmap's pixels.
Surface surfaceOver(Bitmap& bitmap) {
    // The surface does not own the pixels, so the bitmap must outlive it. The fifth argument is
    // the length of a row in bytes.
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                               bitmap.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

WindowHandle openWindow(const WindowSetup& setup) {
    // Hidden until the renderer is made, which may have to create the window anew.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // An offscreen window keeps the size that the setup asks for.
    if (setup.fullscreen && !setup.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowHandle window(
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(setup.size.x), static_cast<int>(setup.size.y), flags),
        SDL_DestroyWindow);
    if (!window) fail("The window cannot be opened");
    return window;
}

void show(SDL_Window& window) {
    if (const Sprite icon(kIcon); icon) {
        // An icon 64 units wide is rasterised at a scale of 2, which makes it 128 pixels wide.
        Bitmap bitmap = icon.source()->rasterise(kIconPixels / icon.bounds().width()).bitmap;
        // SDL keeps its own copy of the icon, so the surface and the bitmap may go right after.
        SDL_SetWindowIcon(&window, surfaceOver(bitmap).get());
    }
    SDL_SetWindowMinimumSize(&window, kSmallestSize.x, kSmallestSize.y);
    // Comes last, so that the window first appears with its icon and its smallest size already
    // set.
    SDL_ShowWindow(&window);
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowSetup& setup)
        : video(setup.offscreen), window(openWindow(setup)), renderer(*window, !setup.offscreen) {}

    void measureScreen() {
        const Vec2 pixels = renderer.pixelSize();
        // A size of zero is passed over and the last good one kept: touches are scaled by it, and
        // zero would put them all on one point.
        if (pixels.x > 0 && pixels.y > 0) screen().pixelSize = pixels;
        float dpi = 0;
        const int display = SDL_GetWindowDisplayIndex(window.get());
        if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) screen().dpi = dpi;
    }

    void setMinimised(bool now) {
        // Ends here when nothing changes. Maximising an ordinary window also asks for `false`, and
        // must not tell the audio and the world of a resumption that never was.
        if (std::exchange(minimised, now) == now) return;
        // Fingers are lifted before the world hears of the pause, so no press stays held through
        // it.
        if (now) input.releaseFingers();
        audio().setPaused(now);
        world().notifyPaused(now);
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
            case SDL_WINDOWEVENT_FOCUS_LOST: return input.releaseFingers();
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: return measureScreen();
        }
    }

    // The order matters: members are made from the top and destroyed from the bottom. The window
    // needs the video connection, and the renderer and the input both need the window.
    Display video;
    WindowHandle window;
    Renderer renderer;
    WindowInput input{*window};
    bool minimised = false;
};

Window::Window(const WindowSetup& setup) : parts_(std::make_unique<Parts>(setup)) {
    if (!setup.offscreen) show(*parts_->window);
    // Measured after showing, since the system may give the window another size than was asked
    // for.
    parts_->measureScreen();
}

Window::~Window() = default;

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            world().quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            parts_->handle(event.window);
        } else {
            parts_->input.handle(event);
        }
    }
}

bool Window::isMinimised() const {
    return parts_->minimised;
}

void Window::waitForEvent(float longestSeconds) {
    // With no event to fill in, SDL leaves the one that woke it in the queue for `pollEvents`. The
    // default of 0.25 seconds becomes 250 milliseconds.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longestSeconds * 1000));
}

void Window::draw() {
    parts_->renderer.drawScene();
}

void Window::present() {
    parts_->renderer.present();
}

int Window::drawCalls() const {
    return parts_->renderer.drawCalls();
}

std::size_t Window::batchBytes() const {
    return parts_->renderer.batchBytes();
}

std::size_t Window::pictureBytes() const {
    return parts_->renderer.pictureBytes();
}

Bitmap Window::screenshot() {
    return parts_->renderer.readPixels();
}

void Window::saveScreenshot(const std::filesystem::path& file) {
    Bitmap bitmap = screenshot();
    const Surface surface = surfaceOver(bitmap);
    SDL_RWops* stream = surface ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    // `false` leaves the stream open, so that it is closed below, where a failure can be noticed:
    // buffered bytes may reach the disk only then.
    const bool written = stream && IMG_SavePNG_RW(surface.get(), stream, false) == 0;
    // Runs after a failed write as well, or the stream would stay open.
    const bool closed = stream && SDL_RWclose(stream) == 0;
    if (!written || !closed) fail("The screenshot " + file.string() + " cannot be written");
}
