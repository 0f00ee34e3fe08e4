/*
 * Builds the strip for choosing a character: a dock with a scrolling ring of cards, a pointer at
 * its centre and an arrow at either end. The strip's controller sits on the list and gets
 * references to the scroll view, the pointer, the price view and every card. Each card carries an
 * animator that a parameter switches between a resting and a centred pose. The strip's
 * CharacterView is not set here and is left to the caller.
 */
#include "content/screens/selection/CharacterStrip.h"

#include "content/fighters/Portraits.h"
#include "content/kit/Kit.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/ui/layout/InfiniteScrollController.h"
#include "engine/animation/StateAnimator.h"
#include "menus/selection/ScrollCharacterItemController.h"
#include "menus/selection/SelectCharacterScrollController.h"

namespace {

using Strip = SelectCharacterScrollController;

constexpr Vec2 kDockSize{776, 118};
constexpr Vec2 kCardSize{82, 88};
// Cards 82 wide leave 13 between them at this pitch. Beside a centred card, which grows to 91.84,
// about 8 remain.
constexpr float kPitch = 95;
constexpr float kArrowRoom = 54;
constexpr float kCentredScale = 1.12f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kStopVelocity = 160;

// A pose more than a movement, with one key at time 0. The growing comes from the blend between
// the two poses. An empty path means the card itself, and "Border On" must match the child's name
// in addCard.
AnimationClip cardPose(bool centred) {
    AnimationClip clip(Wrap::Hold);
    clip.scale("", {{0, centred ? kCentredScale : 1}}).opacity("Border On", {{0, centred ? 1.f : 0.f}});
    return clip;
}

Node& addPlayerMark(Node& card, const char* name, const char* textId, const kit::Role& role, Vec2 corner) {
    Node& mark = kit::badge(card, name, textId, role).sized({28, 20});
    // The corner's x tells the side: 0 moves the mark 12 to the right and 1 moves it 12 to the
    // left, so both end up inside the card.
    return mark.pinned(corner, {corner.x > 0 ? -12.f : 12.f, -31});
}

ScrollCharacterItemController& addCard(Node& ring, const ShopArmorList::Armor& armor) {
    Node& card = kit::box(ring, armor.ID, kit::kCardBox).sized(kCardSize);
    auto& item = card.add<ScrollCharacterItemController>();

    Node& window = kit::box(card, "Picture", {skyOf(armor.index), theme::kCream, 9});
    item.icon = window.sized(kAvatarSize).pinned(anchor::kTop, {0, -5 - kAvatarSize.y / 2});
    item.CharacterName = kit::text(card, "Name", {}, kit::inked(kit::kDetailSize))
                             .pinned(anchor::kBottom, {0, 13})
                             .sized({74, 18});
    item.LockTransform = kit::icon(card, "Lock", "icon-lock", 20).pinned(anchor::kTopRight, {-15, -16});

    constexpr Color kClear = kit::Primary.top.withAlpha(0);
    // Only the outline has colour. It reaches 1.5 beyond the card on every side, and its opacity
    // is driven by the two poses.
    kit::box(card, "Border On", {kClear, kClear, 15, kit::Primary.top, 3}).stretched(-1.5f);
    item.playerLeftMark = addPlayerMark(card, "Left", "SelectLeftMark", kit::Video, {0, 1});
    item.playerRightMark = addPlayerMark(card, "Right", "SelectRightMark", kit::Alert, {1, 1});

    // Both directions depend on "selected" and take a tenth of a second, so a card shrinks as
    // quickly as it grew.
    item.anim = card.add<StateAnimator>(TimeBase::Real)
                    .state("aside", cardPose(false))
                    .state("centred", cardPose(true))
                    .when("aside", "centred", "selected", true, kGrowSeconds)
                    .when("centred", "aside", "selected", false, kGrowSeconds);
    return item;
}

/// Turns the list's content into a ring of cards, so that the strip has no ends.
void addRing(Strip& strip, ScrollView& list) {
    const auto& armors = ShopArmorList::armors();
    // One full turn of the ring, a pitch for each character.
    const float lap = kPitch * static_cast<float>(armors.size());
    list.endless = true;
    // Takes the place of the content the list came with, so the cards must be added after this
    // line.
    list.content = list.node().addChild("Ring").sized({lap, kCardSize.y});

    auto& ring = list.content->add<InfiniteScrollController>();
    ring.ClampStart = list.node().addChild("RingStart");
    ring.ClampEnd = list.node().addChild("RingEnd");
    for (const ShopArmorList::Armor& armor : armors) {
        auto& card = addCard(*list.content, armor);
        // Centres the cards on the ring with half a pitch free at both ends, so the step across
        // the seam is a full pitch too. With 8 characters the lap is 760, index 0 lies at -332.5
        // and index 7 at 332.5. This relies on indices that run from 0 without gaps; a duplicate
        // would put two cards in one spot.
        card.node().at({kPitch * (static_cast<float>(armor.index) + 0.5f) - lap / 2, 0});
        strip.Characters.emplace_back(card);
    }
}

}  // namespace

Strip& addCharacterStrip(Node& sheet) {
    Node& dock = kit::dock(sheet, "Strip", kDockSize);
    // Keeps 54 free at either end for the arrows, which leaves 668 of the dock's 776 for cards,
    // about seven at a time.
    const auto list = kit::scrollList(dock, "List", Axis::Horizontal).stretched(kArrowRoom, 8, kArrowRoom, 0);
    auto& strip = list.node().add<Strip>();
    strip.ScrollPanel = list;
    strip.StopVelocity = kStopVelocity;
    strip.PriceView = dock.add<SelectCharacterPriceViewController>();
    strip.CenterPosition = kit::picture(dock, "Mark", "wheel-pointer", 0.55f).pinned(anchor::kTop, {0, 3});
    addRing(strip, *list);

    // The two arrows share one handler and differ only in the sign of the step.
    kit::iconButton(dock, "previous", kit::Secondary, "icon-arrow-left", 40)
        .pinned(anchor::kLeft, {30, -4})
        .wire(strip, &Strip::step, -1);
    kit::iconButton(dock, "next", kit::Secondary, "icon-arrow-right", 40)
        .pinned(anchor::kRight, {-30, -4})
        .wire(strip, &Strip::step, 1);
    return strip;
}
