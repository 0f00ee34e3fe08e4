/*
 * Opens the display, the game and its window, then repeats one round until the world is asked to
 * quit: wait for the frame to be due, take in events, run and draw, present. Exceptions from play
 * end in CommandLine::run.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace {

void play(const Settings& settings) {
    // Opened before the game wakes its sound and services, so that a missing display is all we say.
    const Display display;
    Game game(settings, {.seed = std::random_device()(), .interactive = true, .audible = true});
    Window window({.size = settings.windowSize, .fullscreen = settings.fullscreen});
    FramePacer pacer;
    while (!world().isQuitRequested()) {
        const float elapsed = pacer.awaitNextFrame(screen().targetFrameRate);
        window.pollEvents();
        // While minimised the game does not advance, and the loop sleeps until an event. The next
        // elapsed time includes that sleep.
        if (window.isMinimised()) {
            window.waitForEvent();
            continue;
        }
        game.runFrame(elapsed, [&] { window.draw(); });
        window.present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine("Quiverling, an archery duel").run(argc, argv, play);
}
