/*
 * Builds scrolling lists, their bars and text fields. A list is a masked view around a row or
 * column of items, and its bar is a groove whose thumb reads the list's position each frame.
 * Nothing else links bar and list, so the bar can have another parent.
 */
#include "content/kit/Lists.h"

#include "content/kit/Surfaces.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr float kScrollBarThickness = 6;

/// Keeps its node over the part of its parent that stands for the list's visible part.
class ScrollThumb : public Component {
public:
    explicit ScrollThumb(ScrollView& list) : list_(list) {}

private:
    void lateUpdate() override {
        // The axis serves as an index into Vec2, here and in `scrollBar`, so its values must match
        // the order of the components.
        const int along = static_cast<int>(list_->axis);
        const float shown = list_->visibleFraction();
        Vec2 min = anchor::kBottomLeft;
        Vec2 max = anchor::kTopRight;
        // With a quarter in view and the list halfway, the thumb spans 0.375 to 0.625. The clamp
        // keeps it inside the groove when the position leaves 0 to 1.
        min[along] = clamp01(list_->normalizedPosition()) * (1 - shown);
        max[along] = min[along] + shown;
        node().setAnchors(min, max);
        // Hides the whole bar when everything fits. The parent must have an OpacityGroup, which
        // `scrollBar` adds before the thumb.
        node().parent()->get<OpacityGroup>().alpha = shown < 1 ? 1 : 0;
    }

    Ref<ScrollView> list_;
};

}  // namespace

Widget<ScrollView> scrollList(Node& parent, std::string name, Axis axis, float spacing) {
    Node& view = parent.addChild(std::move(name)).stretched();
    view.add<Mask>();
    auto& catcher = view.add<Image>();
    // An invisible image takes the touches that fall between the items, so a drag can start there
    // too.
    catcher.color = Color::clear();
    catcher.takesTouches = true;

    const bool across = axis == Axis::Horizontal;
    const Vec2 start = across ? anchor::kLeft : anchor::kTop;
    // Pivot and pin share the starting edge, so the content grows away from it as items are added.
    Node& items =
        (across ? row(view, "Items", spacing) : column(view, "Items", spacing)).pivoted(start).pinned(start);
    items.get<Stack>().padding = spacing;

    auto& list = view.add<ScrollView>(axis);
    list.content = items;
    return list;
}

Node& scrollBar(Node& parent, ScrollView& list, float length) {
    Vec2 size{kScrollBarThickness, kScrollBarThickness};
    size[static_cast<int>(list.axis)] = length;
    Node& groove = box(parent, "ScrollBar", {theme::kInk, theme::kInk, kInfinity}).sized(size);
    groove.add<OpacityGroup>();
    box(groove, "Thumb", {theme::kRim, theme::kRim, kInfinity}).add<ScrollThumb>(list);
    return groove;
}

Widget<InputField> inputField(Node& parent, std::string name, const Words& hint, float width) {
    Node& well =
        box(parent, std::move(name), {theme::kInk, theme::kWell, 12, theme::kRim, 1.6f}).sized({width, 42});
    well.get<RoundedBox>().takesTouches = true;
    auto& field = well.add<InputField>();
    field.placeholder =
        text(well, "Hint", hint, plain(kButtonSize, anchor::kLeft), theme::kMuted.withAlpha(0.5f))
            .stretched(19, 0, 14, 0);
    field.label =
        text(well, "Text", {}, plain(kButtonSize, anchor::kLeft), theme::kCream).stretched(14, 0, 14, 0);
    // The caret is a child of the label's node, so the label must be assigned first.
    field.caret = box(field.label->node(), "Caret", {theme::kCoin, theme::kCoin, 1}).sized({2, 20});
    return field;
}

}  // namespace kit
