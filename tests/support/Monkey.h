/*
 * Feeds the game random input, with the choices drawn from one seeded generator. `play` picks a
 * habit from `kHabits`, runs it and pauses, over and over until the time is up. `findWayHome` can
 * then show whether the game still leads back to the start scene. Both act on the same `Playtest`,
 * which is held by reference and must outlive the monkey.
 */
#pragma once

#include <array>

#include "core/scene/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/draw/Screen.h"
#include "engine/scene/World.h"
#include "playtest/Playtest.h"
#include "support/Bot.h"

/// A player without a plan: it taps, drags with several fingers, types and waits, as its seed says.
class Monkey {
public:
    Monkey(Playtest& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void play(float duration) {
        // The time is checked between habits, so the last one and its pause may run past
        // `duration`.
        for (const double end = gameTime().realNow() + duration; gameTime().realNow() < end;) {
            (this->*random_.pick(kHabits))();
            // The upper bound is drawn too, which favours short pauses: if it comes out as 0.8,
            // the pause lasts at most 0.8 of the possible 2.
            game_.wait(random_.real(0, random_.real(0, kLongestPause)));
        }
        // `drag` may have left fingers down, and they would disturb whatever the test does next.
        for (int finger = 0; finger < kFingers; ++finger) game_.release(anywhere(), finger);
    }

    /// Tries what a lost player would try. False when that does not lead to the start scene's play button.
    bool findWayHome() {
        constexpr int kAttempts = 150;
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            if (world().sceneName() == scenes::kStart && game_.findButton("playButton")) return true;
            // Attempts 4, 8, 12 and so on tap a random button, to get out of places where neither
            // a way out nor Escape helps.
            if (attempt % 4 == 0) {
                tapButton();
            } else if (!tapWayOut()) {
                game_.key(Key::Escape);
            }
            game_.wait(0.7f);
        }
        return false;
    }

private:
    static constexpr int kFingers = 3;
    static constexpr float kLongestPause = 2;

    Vec2 anywhere() { return screen().view().pointAt({random_.real(0, 1), random_.real(0, 1)}); }
    int anyFinger() { return random_.integer(0, kFingers); }

    void tapAt(Vec2 point) {
        game_.press(point);
        game_.release(point);
    }

    void tapAnywhere() { tapAt(anywhere()); }

    /// In a battle the only buttons lead out of it, so there it mostly shoots instead.
    void tapButtonOrShoot() {
        // While the time scale is 0 this does not count as a battle, and no enemy is waited for.
        const bool inBattle = gameTime().scale > 0 && Bot(game_).awaitEnemy(0.1f);
        // Even in battle it sometimes taps a button, so that battles are also left midway.
        if (!inBattle || random_.integer(0, 10) == 0) return tapButton();
        Bot(game_).shoot(random_.integer(0, 2) == 0 ? Aim::Head : Aim::Chest);
    }

    void tapButton() {
        if (auto buttons = game_.buttons(); !buttons.empty()) tapAt(random_.pick(buttons).touchPoint);
    }

    void doubleTapButton() {
        auto buttons = game_.buttons();
        if (buttons.empty()) return;
        // Read once, before the first tap: the second lands on the same spot even if the button
        // has moved or gone by then.
        const Vec2 point = random_.pick(buttons).touchPoint;
        tapAt(point);
        tapAt(point);
    }

    /// Both fingers lift in one frame.
    void tapTwoButtons() {
        auto buttons = game_.buttons();
        if (buttons.empty()) return;
        const Vec2 first = random_.pick(buttons).touchPoint;
        // Drawn independently of the first, so both fingers may land on the same button.
        const Vec2 second = random_.pick(buttons).touchPoint;
        game_.press(first, 0);
        game_.press(second, 1);
        // Posted without a frame of its own, so that it arrives together with the release of the
        // second finger below.
        input().post(TouchEvent{TouchEvent::Kind::Release, first, 0});
        game_.release(second, 1);
    }

    /// The finger may stay down, across whatever happens next.
    void drag() {
        const int finger = anyFinger();
        Vec2 point = anywhere();
        const Vec2 step = Vec2::fromAngle(random_.real(0, 360)) * random_.real(1, 25);
        game_.press(point, finger);
        // The path is straight and not kept within the view: 20 moves with a step of 25 end 500
        // away from the start.
        for (int frames = random_.integer(1, 20); frames > 0; --frames) game_.move(point += step, finger);
        if (random_.integer(0, 4) > 0) game_.release(point, finger);
    }

    void pressKey() {
        static constexpr std::array kKeys{Key::Escape, Key::Enter,  Key::Backspace, Key::Digit1,
                                          Key::Digit2, Key::Digit3, Key::Digit4};
        game_.key(random_.pick(kKeys));
    }

    void typeText() {
        // Besides a plain name: markup, text outside ASCII, bytes that are not valid UTF-8, a lone
        // space and a format placeholder.
        static constexpr std::array kTexts{"Robin", "<size=999>", "Ёж 漢字", "\xFF\xC0", " ", "{0}"};
        game_.type(random_.pick(kTexts));
    }

    bool tapWayOut() {
        // Tried in this order; the first button found is tapped and the rest are ignored.
        for (const char* name : {"toStartMenu", "BackButton", "backButton", "close"}) {
            if (const auto button = game_.findButton(name)) return tapAt(button->touchPoint), true;
        }
        return false;
    }

    // Repeated entries act as weights: of the 16, tapping or shooting has 8, dragging 3 and each
    // other habit 1.
    static constexpr std::array kHabits{&Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::tapButtonOrShoot,
                                        &Monkey::doubleTapButton,
                                        &Monkey::tapTwoButtons,
                                        &Monkey::tapAnywhere,
                                        &Monkey::drag,
                                        &Monkey::drag,
                                        &Monkey::drag,
                                        &Monkey::pressKey,
                                        &Monkey::typeText};

    Playtest& game_;
    Random random_;
};
