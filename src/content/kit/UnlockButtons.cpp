/*
 * Lays out the ways to get a character in two halves of an area and collects the buttons and their
 * labels for a screen to fill in. Nothing here hides any of them, so their owner decides which one
 * shows in each half.
 */
#include "content/kit/UnlockButtons.h"

#include "content/kit/Surfaces.h"

namespace kit {
namespace {

constexpr float kGap = 6;

Node& addRentalNote(Node& area, Vec2 size) {
    Node& note = box(area, "Rental", kWellBox).sized(size);
    const float picture = size.y * 0.56f;
    icon(note, "Icon", "icon-calendar", picture).at({-picture * 1.1f, 0});
    text(note, "Text", "CharacterRental", {.size = size.y * 0.28f, .wrap = true}, theme::kMuted)
        .sized({size.y * 1.4f, size.y - 4})
        .at({picture * 0.6f, 0});
    return note;
}

}  // namespace

UnlockButtons unlockButtons(Node& area, const char* coins, const char* diamonds, const char* videos) {
    // `area` must have its size by now. At 200 by 50 each half is 97 wide and centred 51.5 from
    // the middle, which leaves the gap of 6.
    const Vec2 size{(area.size().x - kGap) / 2, area.size().y};
    const Vec2 right{(size.x + kGap) / 2, 0};
    const auto way = [&](const char* name, const Role& role, Sprite sprite, Vec2 slot) -> Node& {
        return button(area, name, role, {}, sprite).sized(size).pinned(anchor::kCenter, slot);
    };

    UnlockButtons buttons;
    // Both prices take the same slot, as the videos and the rental note do on the left.
    buttons.buyButton = way(coins, Buy, "icon-coin", right);
    buttons.buyDiamondButton = way(diamonds, Buy, "icon-diamond", right);
    buttons.buyAdsButton = way(videos, Video, "icon-video", -right);
    buttons.noVideos = addRentalNote(area, size).pinned(anchor::kCenter, -right);
    buttons.price = labelOf(*buttons.buyButton);
    buttons.DiamondPrice = labelOf(*buttons.buyDiamondButton);
    buttons.videoAdsCount = labelOf(*buttons.buyAdsButton);
    return buttons;
}

}  // namespace kit
