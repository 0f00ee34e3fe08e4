/*
 * Builds the popup in which a chest is opened and its rewards appear. The controller on the root
 * receives references to the pictures, texts and nodes made here, and the buttons call it. The
 * opening itself is one clip on the "Stage" node, started by the "Open" trigger. The clip finds
 * the stage's children by name, so they have to keep the names it uses, and it calls the
 * controller back when the lid lifts.
 */
#include "content/kit/Kit.h"
#include "content/kit/Skies.h"
#include "content/popups/Popups.h"
#include "core/scene/SoundController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/effects/ParticleSystem.h"
#include "menus/shop/OpenChestPopupController.h"

namespace {

using Opening = OpenChestPopupController;

constexpr Vec2 kChestClosedAt{0, 5};
constexpr Vec2 kChestOpenAt{0, -88};
constexpr Vec2 kRewardAt{0, 94};
constexpr Vec2 kOpenAt{0, -140};
/// Below the shop's buttons, so that a double tap does not buy another chest.
constexpr Vec2 kCollectAt{0, -194};
constexpr Vec2 kButtonSize{170, 50};
constexpr float kClosedScale = 2.3f;
// The chest shrinks from 2.3 to 1.7 as it opens and sinks from 5 to -88, which clears room for the
// rewards at 94.
constexpr float kOpenScale = 1.7f;

// Seconds into the opening.
constexpr float kLidLifts = 0.7f;
// At 0.38 s, so that the creak is heard before the lid goes up at 0.7 s.
constexpr float kCreakStarts = kLidLifts - 0.32f;
constexpr float kSettled = 1.15f;

/// A rattle that grows until the lid lifts.
Curve rattle() {
    // The swings change sides from key to key. The last key is back at 0 when the lid lifts, so
    // that the chest is upright for its move downwards.
    return {{0, 0},    {0.08f, 3},  {0.16f, -4}, {0.24f, 5},   {0.32f, -6},
            {0.4f, 8}, {0.47f, -9}, {0.54f, 10}, {0.61f, -10}, {kLidLifts, 0}};
}

AnimationClip openingClip() {
    const Vec2 closed{kClosedScale, kClosedScale};
    // Holds the last frame, so that the opened chest, the rewards and the collect button stay in
    // place after 1.15 s.
    AnimationClip clip(Wrap::Hold);
    // The chest is squashed and then stretched around the lift: about 2.62 by 1.89 at 0.66 s, 2.16
    // by 2.58 at 0.76 s, and 1.7 both ways once it has settled. The last event searches upwards
    // for the controller, because that sits on the popup's root while the clip runs on the stage.
    clip.rotation("Chest", rattle())
        .scaleXY("Chest", {{0, closed},
                           {kLidLifts - 0.04f, closed * Vec2{1.14f, 0.82f}, Ease::InQuad},
                           {kLidLifts + 0.06f, closed * Vec2{0.94f, 1.12f}, Ease::OutQuad},
                           {kSettled, {kOpenScale, kOpenScale}, Ease::OutBack}})
        .position("Chest", {{kLidLifts, kChestClosedAt}, {kSettled, kChestOpenAt, Ease::OutCubic}})
        .position("Light", {{kLidLifts, kChestClosedAt}, {kSettled, kRewardAt / 2, Ease::OutCubic}})
        .scale("Light", {{0, 1}, {kLidLifts, 0.7f}, {kLidLifts + 0.25f, 1.4f, Ease::OutBack}})
        .active("Burst", {{0, false}, {kLidLifts, true}})
        .active("Rewards", {{0, false}, {kLidLifts, true}})
        .position("Rewards", {{kLidLifts, kChestClosedAt}, {kSettled, kRewardAt, Ease::OutBack}})
        .scale("Rewards", {{kLidLifts, 0.2f}, {kSettled, 1, Ease::OutBack}})
        .active("Title", {{0, true}, {kLidLifts, false}})
        .active("Done", {{0, false}, {kSettled, true}})
        .event(kCreakStarts, [](Node&) { SoundController::play("chest-open"); })
        .event(kLidLifts, [](Node& stage) { stage.findAbove<Opening>()->OpenChestImage(); });
    return clip;
}

void addLight(Node& stage) {
    Node& light = stage.addChild("Light").at(kChestClosedAt);
    kit::picture(light, "Glow", "glow", 6)->color = kit::Primary.top.withAlpha(0.45f);
    const auto rays = kit::picture(light, "Rays", "rays", 2.1f);
    rays->color = kit::Primary.top.withAlpha(0.7f);
    kit::spin(rays);
}

void addBurst(Node& stage) {
    Node& node = stage.addChild("Burst").at(kChestClosedAt);
    node.setActive(false);
    auto& burst = node.add<ParticleSystem>();
    burst.sprites = {"icon-coin", "icon-coin", "sparkle", "star"};
    // The same clock as that of the stage's animator, so that burst and clip stay together if game
    // time is scaled.
    burst.timeBase = TimeBase::Real;
    // 26 pieces at once and 14 more 0.12 s later, 40 in total.
    burst.bursts = {{0, 26}, {0.12f, 14}};
    burst.direction = 90;
    burst.spread = 110;
    burst.speed = {260, 520};
    burst.gravity = 800;
    burst.size = {14, 30};
    burst.spin = {-300, 300};
    burst.lifetime = {0.9f, 1.4f};
    burst.sizeOverLife = {{0, 1}, {0.75f, 1}, {1, 0}};
}

/// One prize: its picture is for the caller to add, above the caption that is returned.
Text& addPrize(Node& parent, std::string name, float x, Color sky) {
    Node& card = kit::box(parent, std::move(name), kit::kCardBox).sized({140, 164}).at({x, 0});
    kit::showcase(card, "Picture", sky).stretched(7, 7, 7, 36);
    return *kit::caption(card, "Caption", {}, 22).pinned(anchor::kBottom, {0, 20}).sized({126, 30});
}

// Runs once for each of the two reward groups, so the controller ends up with two coin texts, in
// the order in which the groups are built.
void addCoinPrize(Opening& opening, Node& group, float x) {
    opening.rewardedCoinTexts.emplace_back(addPrize(group, "Coins", x, kBlueSky));
    // addPrize returns the caption, so the picture has to be looked up by its path, which starts
    // with the name given to the card.
    kit::icon(group.child("Coins/Picture"), "Icon", "icon-coins", 96);
}

void addCharacterPrize(Opening& opening, Node& group, float x) {
    opening.rewardWarriorNames.emplace_back(addPrize(group, "Character", x, kVioletSky));
    Node& card = group.child("Character");
    opening.rewardWarriorImages.emplace_back(
        *kit::picture(card.child("Picture"), "Figure", {}, 0.98f).pinned(anchor::kBottom, {-4, 6}));
    kit::pill(card, "New", {}, "ChestNewCharacter", theme::kCoin).row.pinned(anchor::kTop, {0, 4});
}

void addRewards(Opening& opening, Node& stage) {
    // Half the distance between the centres: two cards 140 wide stand 156 apart, which leaves 16
    // between them.
    constexpr float kApart = 78;
    Node& rewards = stage.addChild("Rewards");
    rewards.setActive(false);
    Node& alone = rewards.addChild("CoinsAlone");
    addCoinPrize(opening, alone, 0);
    Node& both = rewards.addChild("WithCharacter");
    addCoinPrize(opening, both, -kApart);
    addCharacterPrize(opening, both, kApart);
    // In step with `rewardedCoinTexts`: entry 0 is for coins alone, entry 1 for coins with a
    // character. The character's name and picture have a single entry, made for the second group.
    opening.rewardedTransforms = {alone, both};
}

// Needs `opening.popup` to be set, since the close button is attached to it. That button and the
// collect button both call CloseButton.
void addButtons(Opening& opening, Node& stage) {
    opening.OpenButtonTransform = kit::pulse(stage.addChild("Closed").at(kOpenAt));
    kit::button(*opening.OpenButtonTransform, "OpenButton", kit::Primary, "ChestOpen")
        .sized(kButtonSize)
        .wire(opening, &Opening::OpenButton);

    Node& done = kit::popIn(stage.addChild("Done").at(kCollectAt));
    // The clip switches it on at 1.15 s, once the chest and the rewards have settled.
    done.setActive(false);
    kit::button(done, "CloseButton", kit::Buy, "ChestCollect")
        .sized(kButtonSize)
        .wire(opening, &Opening::CloseButton);
    kit::closeButton(*opening.popup).wire(opening, &Opening::CloseButton);
}

}  // namespace

void buildChestPopup(Node& root) {
    auto [popup, body] = kit::overlay(root);
    root.child("Dimmer").get<Image>().color.a = 0.95f;  // There is no panel to set it off from the shop.
    kit::walletCounters(root, kit::CounterUse::Shows);

    auto& opening = root.add<Opening>();
    opening.popup = popup;
    opening.AudioSource = root.addChild("Fanfare").add<AudioSource>("reward");
    popup.onFullyHidden.wire(opening, &Opening::ChestFullyClosed);

    Node& stage = body.addChild("Stage");
    addLight(stage);
    kit::caption(stage, "Title", "ChestTitle").at({0, 150});
    Node& chest = stage.addChild("Chest").at(kChestClosedAt);
    // Equal to the clip's first key, so that the chest does not change size with a jump when the
    // opening starts.
    chest.setScale(kClosedScale);
    opening.chestImage = kit::picture(chest, "Picture", {});
    // The bobbing goes to the inner picture, because the clip moves the chest node itself and the
    // two would otherwise compete for one position.
    kit::bob(opening.chestImage->node(), 1.5f);
    addRewards(opening, stage);
    addBurst(stage);
    addButtons(opening, stage);
    opening.anim = stage.add<StateAnimator>(TimeBase::Real)
                       .state("closed")
                       .state("open", openingClip())
                       .onTrigger("closed", "open", "Open");
}
