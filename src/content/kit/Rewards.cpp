/*
 * Pictures rewards as tiles, cards and a celebration, and supplies the buttons that claim them. A
 * reward is split into shares, each share becomes a tile, and `rewardView` picks the grid that
 * makes the tiles largest for the area. Cards and the celebration both draw their contents through
 * it. One table gives each kind its name, sprite and colours. The animations run in real time.
 */
#include "content/kit/Rewards.h"

#include "content/kit/Motion.h"
#include "content/kit/Skies.h"
#include "content/kit/Surfaces.h"
#include "core/scene/SoundController.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

/// A tile's height for a picture of size 1.
constexpr float kTileHeight = 1.16f;
constexpr float kLargestTile = 72;
/// From this many on, coins are pictured as a heap.
constexpr int kHeapOfCoins = 400;

constexpr float kHeaderHeight = 26;
constexpr float kCardPadding = 5;

// Outlasts both parts of the celebration: the prize has faded at 1.4 s and the longest-lived
// confetti ends at 1.5 s.
constexpr float kCelebrationSeconds = 1.7f;
/// Long enough for the second tap of a double tap to find nothing.
constexpr float kVideoOfferDelay = 0.45f;

struct KindLook {
    // Serves as a text id of the language table, through `nameOf`.
    const char* name;
    const char* sprite;
    Color amount;
    Color sky;
};

KindLook lookOf(Reward::Kind kind) {
    switch (kind) {
        case Reward::Kind::Coins: return {"RewardCoins", "icon-coin", theme::kCoin, kBlueSky};
        case Reward::Kind::Diamonds:
            return {"RewardDiamonds", "icon-diamonds", Color::hex(0xB8F4FF), kVioletSky};
        case Reward::Kind::Health: return {"RewardHealth", "icon-health", theme::kWhite, kGreenSky};
        case Reward::Kind::SuperDamage: return {"RewardSuperDamage", "icon-super", theme::kWhite, kVioletSky};
        case Reward::Kind::Shield: return {"RewardShield", "icon-shield", theme::kWhite, kCoralSky};
        // Freeze uses the return after the switch, which also catches any value without a case.
        case Reward::Kind::Freeze: break;
    }
    return {"RewardFreeze", "icon-freeze", theme::kWhite, Color::hex(0x7FA6F5)};
}

Node& addShare(Node& view, Reward::Share share, float size) {
    const KindLook look = lookOf(share.kind);
    const bool coins = share.kind == Reward::Kind::Coins;
    const bool money = coins || share.kind == Reward::Kind::Diamonds;
    const RewardTile tile = rewardTile(view, "Share", size, look.amount);
    // 400 coins show the heap and 399 the single coin. Diamonds keep one picture at any amount.
    tile.icon.sprite = coins && share.amount >= kHeapOfCoins ? "icon-coins" : look.sprite;
    // Money is a bare number, as in "400"; the other kinds are counted, as in "×2".
    tile.amount.text = (money ? "" : "×") + std::to_string(share.amount);
    return tile.node;
}

float tileSize(Vec2 area, int count, int rows) {
    // Rounds up, so 5 tiles in 2 rows need 3 columns. The count must be at least 1, or there would
    // be no columns to divide by.
    const int columns = (count + rows - 1) / rows;
    // The tightest of width, height and the upper limit wins. Three tiles in 88 by 88 get 29.3 in
    // one row, bound by the width, but 37.9 in two, bound by the height.
    return std::min({area.x / static_cast<float>(columns), area.y / static_cast<float>(rows) / kTileHeight,
                     kLargestTile});
}

// Reads the card's size, so the card must be sized first. A card 100 wide gets a header of 90.
Node& header(Node& card, std::string name) {
    return card.addChild(std::move(name))
        .pinned(anchor::kTop, {0, -kHeaderHeight / 2 - 1})
        .sized({card.size().x - 2 * kCardPadding, kHeaderHeight - 2});
}

void addConfetti(Node& burst) {
    auto& confetti = burst.addChild("Confetti").add<ParticleSystem>();
    confetti.sprites = {"confetti", "confetti", "star", "sparkle"};
    confetti.tints = {Primary.top, Primary.top, Alert.top, Buy.top, Video.top, theme::kWhite};
    confetti.bursts = {{0, 46}};
    confetti.timeBase = TimeBase::Real;
    confetti.speed = {140, 420};
    confetti.lifetime = {0.9f, 1.5f};
    confetti.size = {7, 14};
    confetti.rotation = {0, 360};
    confetti.spin = {-420, 420};
    confetti.gravity = 260;
    confetti.drag = 2.4f;
    // Pieces keep their size for 70% of their life, then shrink to nothing.
    confetti.sizeOverLife = {{0, 1}, {0.7f, 1}, {1, 0}};
}

void addRisingPrize(Node& burst, const Reward& reward) {
    Node& prize = burst.addChild("Prize");
    // The rays turn on a node of their own, so their animator doesn't meet the one on the prize.
    spin(icon(prize, "Rays", "rays", 250), 5).get<Image>().color = Primary.top;
    box(prize, "Medal", {theme::kRim, theme::kPanel, kInfinity, Primary.top, 4}).sized({124, 124});
    // 88 is about the side of the largest square inside the medal's circle: 124 / 1.414 = 87.7.
    rewardView(prize, reward, {88, 88});
    // Springs up in 0.3 s, swells slightly until 1.1 s, then shrinks and fades by 1.4 s while
    // drifting 10 units up.
    prize.add<Animator>(AnimationClip(Wrap::Hold)
                            .scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}, {1.1f, 1.05f}, {1.4f, 0.6f}})
                            .offset("", {{0, {}}, {1.4f, {0, 10}, Ease::OutQuad}})
                            .opacity("", {{1.1f, 1}, {1.4f, 0}}),
                        TimeBase::Real);
}

/// Shows its text while none of its siblings is active.
class IdleHint : public Component {
    void lateUpdate() override {
        const auto isShown = [&](const Node* sibling) { return sibling != &node() && sibling->isActive(); };
        // Switches only the Text, not the node, so this check goes on running and can bring the
        // hint back.
        get<Text>().setEnabled(std::ranges::none_of(node().parent()->children(), isShown));
    }
};

AnimationClip lateEntrance() {
    AnimationClip clip(Wrap::Hold);
    clip.scale("", {{kVideoOfferDelay, 0.6f}, {kVideoOfferDelay + 0.22f, 1, Ease::OutBack}})
        .opacity("", {{kVideoOfferDelay, 0}, {kVideoOfferDelay + 0.1f, 1}})
        .value("", "touchable", setTouchable, {{0, 0}, {kVideoOfferDelay, 1, Ease::Step}});
    return clip;
}

}  // namespace

Sprite iconOf(Reward::Kind kind) {
    return lookOf(kind).sprite;
}

Words nameOf(Reward::Kind kind) {
    return lookOf(kind).name;
}

RewardTile rewardTile(Node& parent, std::string name, float size, Color color) {
    Node& node = parent.addChild(std::move(name)).sized({size, size * kTileHeight});
    const auto picture = icon(node, "Icon", {}, size).pinned(anchor::kTop, {0, -size / 2});
    // Letters scale with the tile but stay at 11 or more: a tile of 50 gets 18, one of 24 would
    // get 8.6 and gets 11.
    const float letters = std::max(size * 0.36f, 11.f);
    const auto amount = text(node, "Amount", {}, inked(letters), color);
    // The amount overlaps the foot of the picture: at size 50 the tile is 58 high, the picture
    // takes 50 and the letters the lowest 18. Sprite and text are left empty for the caller to
    // fill.
    return {node, *picture, *amount.pinned(anchor::kBottom, {0, letters / 2})};
}

Node& rewardView(Node& parent, const Reward& reward, Vec2 area) {
    const std::vector<Reward::Share> shares = reward.shares();
    const int count = static_cast<int>(shares.size());
    Node& view = column(parent, "Reward", 0);
    // A reward without shares still yields a node, just an empty one, and skips the sizing below.
    if (count == 0) return view;

    // Two rows are used only if they make the tiles larger; a tie stays with one.
    const int rows = tileSize(area, count, 2) > tileSize(area, count, 1) ? 2 : 1;
    const float size = tileSize(area, count, rows);
    for (int line = 0; line < rows; ++line) {
        Node& tiles = row(view, "Row", 0).sized({0, size * kTileHeight});
        // Integer division shares out the tiles without gaps or repeats: 5 in two rows become 0 to
        // 1 and 2 to 4, the longer row last.
        for (int i = line * count / rows; i < (line + 1) * count / rows; ++i)
            addShare(tiles, shares[i], size);
    }
    return view;
}

Node& rewardCard(Node& parent, std::string name, const Reward& reward, Vec2 size) {
    Node& card = box(parent, std::move(name), kCardBox).sized(size);
    header(card, "Header");
    const std::vector<Reward::Share> shares = reward.shares();
    // The middle share sets the sky, the second of two or three. `at` throws on an empty list, so
    // the reward needs at least one share.
    Node& window = showcase(card, "Window", lookOf(shares.at(shares.size() / 2).kind).sky)
                       .stretched(kCardPadding, kHeaderHeight, kCardPadding, kCardPadding);
    // A card of 100 by 120 leaves 82 by 77 for the tiles: the window's insets, plus 8 and 12 of
    // air.
    rewardView(window, reward, size - Vec2{2 * kCardPadding + 8, kHeaderHeight + kCardPadding + 12});
    return card;
}

Node& spotlight(Node& card, std::string name, const Words& words) {
    constexpr Color kClear = Color::clear();
    // Takes the card's size as it is now; a later resize of the card doesn't reach the frame's
    // fixed size.
    Node& frame = card.addChild(std::move(name)).sized(card.size());
    box(frame, "Band", {Primary.top, Primary.bottom, 11})
        .pinned(anchor::kTop, {0, -kHeaderHeight / 2})
        .sized({card.size().x, kHeaderHeight});
    // The fills are clear so that the card shows through. The dark outline reaches 2 units further
    // out than the gold one, which is added after it.
    box(frame, "Outline", {kClear, kClear, 17, theme::kInk, 4}).stretched(-3.5f);
    box(frame, "Gold", {kClear, kClear, 15, Primary.top, 5}).stretched(-1.5f);
    // Placed by the same helper as the card's own header, so the words land exactly over it.
    text(header(frame, "Header"), "Text", words, inked(kBodySize)).stretched();
    return frame;
}

Node& collectedVeil(Node& card) {
    constexpr Color kShade = theme::kWell.withAlpha(0.62f);
    Node& veil = box(card, "Collected", {kShade, kShade, kCardBox.radius}).stretched();
    icon(veil, "Icon", "icon-tick", 36).pinned(anchor::kTopRight, {-20, -17});
    return veil;
}

void celebrate(const Node& over, const Reward& reward) {
    SoundController::play(reward.coins > 0 ? "reward-coins" : "reward");
    // The burst hangs on another canvas and takes only a position from `over`, so it neither
    // follows that node nor depends on it afterwards.
    Node& burst = UniGOFunc::uppderCanvas()->node().addChild("Celebration");
    burst.setWorldPosition(over.worldPosition());
    addConfetti(burst);
    // With no shares there is nothing to put in the medal, and the confetti plays alone.
    if (!reward.shares().empty()) addRisingPrize(burst, reward);
    // The burst removes itself, so the caller has nothing to clean up.
    burst.add<Animator>(AnimationClip().event(kCelebrationSeconds, [](Node& done) { done.destroy(); }),
                        TimeBase::Real);
}

Widget<Button> collectButton(Node& parent, std::string name) {
    return button(parent, std::move(name), Primary, "RewardCollect", "icon-gift").sized({180, kButtonHeight});
}

ClaimButtons claimButtons(Node& body, const Words& videoWords, const Words& idleHint) {
    Node& foot = body.addChild("Buttons").pinned(anchor::kBottom, {0, kButtonHeight / 2});
    text(foot, "Hint", idleHint, plain(kBodySize), theme::kMuted).node().add<IdleHint>();

    // The pulse sits on a holder rather than on the button, which leaves the button's node free
    // for its own motion. The video button has a holder for the same reason, and the caller gets
    // both holders to show or hide.
    Node& collectHolder = pulse(foot.addChild("Collect"));
    const auto collect = collectButton(collectHolder, "CollectButton");

    Node& videoHolder = foot.addChild("Video");
    videoHolder.add<Animator>(lateEntrance(), TimeBase::Real);
    // Starts inactive, so the hint and the collect button don't share the foot with it until the
    // caller activates the holder.
    videoHolder.setActive(false);
    return {collectHolder, *collect, videoHolder,
            *button(videoHolder, "FreeCollectButton", Video, videoWords, "icon-video")};
}

}  // namespace kit
