#include "content/kit/UnlockButtons.h"

namespace kit {
namespace {

constexpr float kGap = 6;

}  // namespace

UnlockButtons unlockButtons(Node& area, const char* coins, const char* diamonds, const char* videos) {
    const Vec2 size{(area.size().x - kGap) / 2, area.size().y};
    const Vec2 right{(size.x + kGap) / 2, 0};
    const auto way = [&](const char* name, const Role& role, Sprite sprite, Vec2 slot) -> Node& {
        return button(area, name, role, {}, sprite).sized(size).pinned(anchor::kCenter, slot);
    };

    UnlockButtons buttons;
    buttons.buyButton = way(coins, Buy, "icon-coin", right);
    buttons.buyDiamondButton = way(diamonds, Buy, "icon-diamond", right);
    buttons.buyAdsButton = way(videos, Video, "icon-video", -right);
    buttons.noVideos = text(area, "Rental", "CharacterRental", {.size = 13, .wrap = true}, theme::kMuted)
                           .sized(size - Vec2{16, 4})
                           .pinned(anchor::kCenter, -right);
    buttons.price = labelOf(*buttons.buyButton);
    buttons.DiamondPrice = labelOf(*buttons.buyDiamondButton);
    buttons.videoAdsCount = labelOf(*buttons.buyAdsButton);
    return buttons;
}

}  // namespace kit
