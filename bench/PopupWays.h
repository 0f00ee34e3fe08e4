#pragma once

#include <string>
#include <vector>

/// How a player opens a popup from the start screen: the buttons to tap there and in the popups that the taps
/// open, by path. None for the popup that opens by itself in a player's first run.
struct PopupWay {
    /// The popup's node, and for a tab the tab's button after it.
    std::string name;
    std::vector<std::string> taps;
};

/// Every popup that a tap on the start screen opens, each tab of those, and every popup that a tap in one of
/// them opens, each by the first way found, from a game on a new profile.
std::vector<PopupWay> findPopupWays();

/// The seconds after a tap in which what it opens comes to rest, so that its buttons can be touched.
constexpr float kPopupSettleSeconds = 1;
