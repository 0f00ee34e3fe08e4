/*
 * Lays out the parts with which a character is presented: a figure on its stand, a health line, a
 * well of facts and a titled sheet. `presentation` combines a stand and a sheet in one popup, and
 * the other pieces can be used alone. They return references to the nodes and texts that the
 * caller is to fill.
 */
#include "content/kit/CharacterViews.h"

#include "content/kit/Surfaces.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr float kShadowWidth = 49;
constexpr float kTitleHeight = 42;
constexpr float kButtonsHeight = 52;

}  // namespace

Node& characterStand(Node& window, float scale) {
    // The shadow is a child of the window and not of the masked frame, and comes first so that the
    // figure stands over it.
    groundShadow(window, kShadowWidth * scale);
    Node& frame = window.addChild("Frame").stretched(1.6f);
    frame.add<Mask>();
    // The sideways shift grows with the figure, to -8.5 at a scale of 1.7, while the floor stays
    // at a height of 9.
    Node& holder = frame.addChild("AnimationImage").pinned(anchor::kBottom, {-5 * scale, 9});
    holder.setScale(scale);
    return holder;
}

Amount healthLine(Node& parent, const Words& title, float size) {
    const Amount line = pill(parent, "Health", "icon-health", {}, Buy.top, size);
    line.row.get<Stack>().spacing = 1.5f;
    // The sign is a text of its own, so `value` needs to hold no more than the number.
    text(line.row, "Percent", raw("%"), plain(size), Buy.top);
    // The leading space sets the title apart from the sign.
    if (!title.text.empty()) text(line.row, "Title", raw(" " + title.text), plain(size), theme::kMuted);
    return line;
}

CharacterFacts characterFacts(Node& area) {
    area.add<RoundedBox>(kWellBox);
    const Amount health = healthLine(area, "CharacterHealth", kBodySize);
    health.row.pinned(anchor::kTop, {0, -23});
    // The top inset of 40 keeps the skill below the health line, which is pinned 23 under the top
    // edge.
    return {health.value, paragraph(area, "Skill").stretched(16, 40, 16, 6)};
}

FactSheet factSheet(Node& area, float titleSize) {
    // The area must have its final size by now, since the insets below are computed from it once.
    // At a height of 200 the buttons begin 200 - 52 = 148 from the top.
    const Vec2 size = area.size();
    return {*caption(area, "Title", {}, titleSize).pinned(anchor::kTop, {0, -19}).sized({size.x, 36}),
            area.addChild("Facts").stretched(0, kTitleHeight, 0, kButtonsHeight + theme::kCardGap),
            area.addChild("Buttons").stretched(0, size.y - kButtonsHeight, 0, 0)};
}

Presentation presentation(Node& root, const Words& ribbon, AfterHiding after) {
    constexpr float kPictureWidth = 190;
    constexpr float kFigureScale = 1.7f;
    const PopupParts parts = popup(root, ribbon, {540, 280}, after);
    // The right inset is what the body has beyond 190, so the picture is 190 wide, and the details
    // begin 12 after it.
    Node& picture = showcase(parts.body, "Picture").stretched(0, 0, parts.body.size().x - kPictureWidth, 0);
    Node& details = parts.body.addChild("Details").stretched(kPictureWidth + 12, 0, 0, 0);
    return {factSheet(details, 24), parts.popup, characterStand(picture, kFigureScale)};
}

}  // namespace kit
