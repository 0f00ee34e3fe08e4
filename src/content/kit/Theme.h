#pragma once

#include "engine/draw/RoundedBox.h"
#include "engine/draw/Text.h"

/// The palette: a pale, hazy world behind saturated, ink-outlined actors and a deep violet interface.
namespace theme {

constexpr Color kInk = Color::hex(0x221545);  ///< Every outline; there is no black.
constexpr Color kWell = Color::hex(0x2A1B58);
constexpr Color kPanel = Color::hex(0x3D2A7C);
constexpr Color kCard = Color::hex(0x4B3596);
constexpr Color kRim = Color::hex(0x7D62D9);
constexpr Color kDimmer = Color::hex(0x170D33, 0.66f);
constexpr Color kWhite{};
constexpr Color kCream = Color::hex(0xFFF6E0);
constexpr Color kMuted = Color::hex(0xC9BCF5);
/// For numbers on a well, a panel or a card; never on a button's face.
constexpr Color kCoin = Color::hex(0xFFDD18);
constexpr Color kDiamond = Color::hex(0x73D0DE);

constexpr Color kGrass = Color::hex(0x8CF0A0);
constexpr Color kWood = Color::hex(0xB96F3C);
constexpr Color kSteel = Color::hex(0xB4C2E0);
constexpr Color kBlood = Color::hex(0xE81F45);

constexpr float kOutline = 2;
constexpr float kScreenMargin = 12;
constexpr float kCardGap = 10;

}  // namespace theme

namespace kit {

/// What a button, a bar or a badge is for, as the colours of its face and of the lip beneath.
struct Role {
    Color top;
    Color bottom;
    Color lip;
};

constexpr Role Primary{Color::hex(0xFFE05C), Color::hex(0xFFAE1F), Color::hex(0xC96A12)};
constexpr Role Secondary{Color::hex(0xA98BFF), Color::hex(0x7853E6), Color::hex(0x4C2FA8)};
/// Also the player's health.
constexpr Role Buy{Color::hex(0x6DEBA4), Color::hex(0x1FBF83), Color::hex(0x0E805F)};
constexpr Role Video{Color::hex(0x6AD5FF), Color::hex(0x2B9BF0), Color::hex(0x1B62B8)};
/// Also closing, and an enemy's health.
constexpr Role Alert{Color::hex(0xFF8A78), Color::hex(0xF5475C), Color::hex(0xB02248)};
constexpr Role Disabled{Color::hex(0x8D86A8), Color::hex(0x716A90), Color::hex(0x4C4668)};
/// For settings, which should not draw the eye.
constexpr Role Quiet{Color::hex(0x55409F), Color::hex(0x3D2A7C), Color::hex(0x2A1B58)};

/// A recess in a panel, and what the HUD's counters sit on.
constexpr BoxStyle kWellBox{theme::kWell, theme::kWell, 14, theme::kInk, 1.6f};
constexpr BoxStyle kCardBox{Color::hex(0x5A42AE), theme::kCard, 14, theme::kInk, theme::kOutline};
/// Behind one line of detail on a card.
constexpr BoxStyle kRowBox{theme::kWell.withAlpha(0.7f), theme::kWell.withAlpha(0.7f), 9};
constexpr BoxStyle kPillBox{theme::kPanel, theme::kPanel, kInfinity, theme::kInk, 1.6f};

/// Text on a plain surface.
constexpr TextStyle plain(float size, Vec2 align = anchor::kCenter) {
    return {.size = size, .align = align};
}

/// Text on art or on a button: stroked in ink, with a drop of the same beneath.
constexpr TextStyle inked(float size, Vec2 align = anchor::kCenter) {
    return {.size = size, .align = align, .outline = 0.2f, .outlineColor = theme::kInk, .shadow = 0.07f};
}

constexpr float kTitleSize = 28;
constexpr float kButtonSize = 17;
constexpr float kBodySize = 15;
constexpr float kDetailSize = 12;

}  // namespace kit
