/*
 * Splits a panel of fixed size into a picture column, with a scaled stand inside a mask, and a
 * column of details, and returns references to the parts for the caller to fill.
 */
#include "content/popups/shop/Presentation.h"

#include "content/popups/shop/CardParts.h"
#include "engine/ui/Canvas.h"

namespace shop {
namespace {

constexpr Vec2 kPanelSize{540, 280};
constexpr float kPictureWidth = 190;
constexpr float kButtonsHeight = 50;
constexpr float kFigureScale = 1.7f;

}  // namespace

Presentation presentation(Node& root, const kit::Words& ribbon, kit::AfterHiding after) {
    auto [popup, body] = kit::popup(root, ribbon, kPanelSize, after);

    Node& picture = kit::showcase(body, "Picture").stretched(0, 0, body.size().x - kPictureWidth, 0);
    groundShadow(picture, 84);
    Node& frame = picture.addChild("Frame").stretched(1.6f);
    frame.add<Mask>();
    Node& stand = frame.addChild("AnimationImage").pinned(anchor::kBottom, {-8, 9});
    stand.setScale(kFigureScale);

    // The details begin at 202, 12 to the right of the 190 wide picture. The buttons take the
    // lowest 50 of the height and the facts stop 62 above the bottom, which leaves another gap of
    // 12.
    Node& side = body.addChild("Details").stretched(kPictureWidth + 12, 0, 0, 0);
    const auto title = kit::caption(side, "Title", {}, 24).pinned(anchor::kTop, {0, -20});
    return {popup, stand, *title.sized({side.size().x, 34}),
            side.addChild("Facts").stretched(0, 44, 0, kButtonsHeight + 12),
            side.addChild("Buttons").stretched(0, side.size().y - kButtonsHeight, 0, 0)};
}

}  // namespace shop
