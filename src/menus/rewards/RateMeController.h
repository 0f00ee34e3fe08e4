#pragma once

#include "engine/scene/Component.h"

class Text;

/// The popup that asks for a rating after every fifth match, until the player has given or refused one.
class RateMeController : public Component {
public:
    static constexpr char kTemplate[] = "Rate Me";
    static constexpr char rateMeKey[] = "rate me";
    static constexpr char rateMeCountKey[] = "rate me count";
    /// How many matches pass in peace between two askings.
    static constexpr int rateMeClamp = 4;

    Ref<Text> Description;

    /// Counts one finished match, and says whether that opened the popup. Without a page to rate the game on
    /// it does neither.
    static bool showRateMe();

    static bool isRated();
    static void setRated();
    static int getRateMeCount();
    static void addRateMeCount(int add);

    void rate();
    void later();
    void never();

private:
    void firstFrame() override;
};
