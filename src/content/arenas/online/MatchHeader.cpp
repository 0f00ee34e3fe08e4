/*
 * Builds the bar along the top edge of a match, with a name, score, portrait, flag, health bar and
 * effect icons for both contenders. A side is laid out once in the competitor's coordinates, and
 * `Contender::place` mirrors it for the player. `addSide` creates the nodes and returns references
 * to them, which `header` stores in the fields of one CountdownScoreViewController. The clips for
 * score jumps, hits and effects sit on those nodes and run in real time.
 */
#include "content/arenas/online/MatchViews.h"
#include "content/fighters/Portraits.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/ui/Canvas.h"
#include "online/match/CountdownScoreViewController.h"

namespace match {
namespace {

// The competitor's side, from the middle of the screen's top edge.
constexpr Rect kPlate{{40, -48}, {kAvatarPlace.x, -9}};
constexpr Vec2 kScorePlace{80, -28};
// The outer end of the health bar, 155 + 96 / 2 = 203, so it has to follow `kBarPlace` and
// `kBarSize`.
constexpr Vec2 kNamePlace{203, -21};
constexpr Vec2 kBarPlace{155, -36};
constexpr Vec2 kBarSize{96, 10};
constexpr Vec2 kPortraitSize{54, 48};
constexpr float kAvatarScale = 0.95f;
constexpr float kAvatarRim = 2;

/// Makes its text jump whenever that changes.
class ScoreJump : public Component {
    void lateUpdate() override {
        const std::string& text = get<Text>().text;
        // `std::exchange` stores the new text and hands back the old one, so a change restarts the
        // jump once. `shown_` starts as "0", the text that `addScore` sets, or the first frame
        // would count as a change.
        if (std::exchange(shown_, text) != text) get<Animator>().restart("jump");
    }

    std::string shown_ = "0";
};

Text& addScore(Node& side, const Contender& who) {
    const auto score = kit::text(side, "Score", kit::raw("0"), kit::inked(25), theme::kCoin);
    auto& animator = score.at(who.place(kScorePlace)).sized({46, 34}).node().add<Animator>();
    animator.timeBase = TimeBase::Real;
    animator.addClip("jump", AnimationClip().scale("", {{0, 1}, {0.08f, 1.5f}, {0.35f, 1, Ease::OutBack}}));
    score.node().add<ScoreJump>();
    return *score;
}

AnimationClip flinch() {
    AnimationClip clip(Wrap::Hold);
    // Both tracks end at rest, with no offset and a scale of 1, because the clip holds its last
    // frame and `addHealth` defines no way back from "hurt" to "steady".
    clip.offset("", {{0, {0, 0}}, {0.05f, {3, 0}}, {0.12f, {-3, 0}}, {0.19f, {2, 0}}, {0.26f, {0, 0}}})
        .scaleXY("Top", {{0, {1, 1.7f}}, {0.26f, {1, 1}, Ease::OutQuad}});
    return clip;
}

ScoreViewHealthController& addHealth(Node& side, const Contender& who, float refillDelay) {
    const auto [groove, fill] = kit::bar(side, "Health", kBarSize, who.sign < 0 ? kit::Buy : kit::Alert);
    // The bars empty towards the outer edges: the player's, at x = -155, keeps its left part, the
    // competitor's, at 155, its right part.
    fill.fill = who.sign < 0 ? Image::Fill::FromLeft : Image::Fill::FromRight;
    auto& health = groove.at(who.place(kBarPlace)).add<ScoreViewHealthController>();
    health.refillDelay = refillDelay;
    health.topImage = fill;
    health.damage = groove.add<StateAnimator>(TimeBase::Real)
                        .state("steady")
                        .state("hurt", flinch())
                        .onTrigger(StateAnimator::kAny, "hurt", "damage");
    return health;
}

/// The icon springs out below the health bar, lingers, and is gone.
Node& addEffect(Node& effects, std::string name, Sprite sprite) {
    constexpr float kSeconds = 1.5f;
    Node& effect = effects.addChild(std::move(name));
    kit::icon(effect, "Glow", "glow", 66);
    kit::icon(effect, "Icon", sprite, 36);
    // Full size at 0.3 s, fading from 1.5 - 0.3 = 1.2 s, destroyed at 1.5 s. The event destroys
    // the node it receives, so the clip holds no reference to `effect`.
    AnimationClip clip;
    clip.position("", {{0, {0, 0}}, {0.3f, {0, -32}, Ease::OutBack}})
        .scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}})
        .opacity("", {{kSeconds - 0.3f, 1}, {kSeconds, 0}})
        .event(kSeconds, [](Node& played) { played.destroy(); });
    effect.add<Animator>(clip, TimeBase::Real);
    return effect;
}

ScoreViewEffectController& addEffects(Node& side, const Contender& who) {
    Node& node = side.addChild("Effects").at(who.place({kScorePlace.x + 22, kBarPlace.y}));
    node.drawOrder = 1;  // Over a speech bubble.
    auto& effects = node.add<ScoreViewEffectController>();
    effects.die = addEffect(node, "die", "icon-skull");
    effects.health = addEffect(node, "health", "icon-health");
    effects.superdamage = addEffect(node, "superdamage", "icon-super");
    effects.shield = addEffect(node, "shield", "icon-shield");
    effects.freeze = addEffect(node, "freeze", "icon-freeze");
    return effects;
}

/// Returns where the avatar goes, facing the middle.
Node& addPortrait(Node& side, const Contender& who, int character) {
    const BoxStyle window{skyOf(character), theme::kCream, 9, theme::kInk, kAvatarRim};
    Node& frame = kit::box(side, "Portrait", window).at(who.place(kAvatarPlace));
    Node& glass = frame.sized(kPortraitSize).addChild("Glass").stretched(kAvatarRim);
    glass.add<Mask>();
    Node& avatar = glass.addChild("Avatar").pinned(anchor::kBottom, {0, kAvatarSize.y * kAvatarScale / 2});
    // The player's sign of -1 gives a width of +0.95, which leaves the avatar as drawn; the
    // competitor's gives -0.95, which mirrors it.
    avatar.setScale({-who.sign * kAvatarScale, kAvatarScale});
    return avatar;
}

struct SideViews {
    Text& name;
    Text& score;
    Node& avatar;
    Image& flag;
    ScoreViewHealthController& health;
    ScoreViewEffectController& effects;

    // Has to keep the order of both `std::tie` lists in `header`, which pair the fields by
    // position. `name` and `score` are both Text, so a swap of those is easy to overlook. The
    // tuple refers to the components, not to this struct, which may be a temporary.
    auto tied() const { return std::tie(name, score, avatar, flag, health, effects); }
};

SideViews addSide(Node& header, const Contender& who, int character, float refillDelay) {
    Node& side = header.addChild(who.name);
    kit::box(side, "Plate", {theme::kCard, theme::kPanel, 10, theme::kInk, theme::kOutline})
        .at(who.place(kPlate.center()))
        .sized(kPlate.size());
    const TextStyle nameStyle = kit::plain(13, who.sign < 0 ? anchor::kLeft : anchor::kRight);
    // Braces are evaluated from left to right, so the flag is added after the portrait whose lower
    // outer corner it overlaps.
    return {.name = *nameLabel(side, nameStyle, kBarSize.x).at(who.place(kNamePlace)),
            .score = addScore(side, who),
            .avatar = addPortrait(side, who, character),
            .flag = *kit::icon(side, "Flag", "icon-globe", 20).at(who.place(kAvatarPlace + Vec2{22, -19})),
            .health = addHealth(side, who, refillDelay),
            .effects = addEffects(side, who)};
}

}  // namespace

kit::Widget<Text> nameLabel(Node& parent, const TextStyle& style, float width) {
    const auto label = kit::text(parent, "Name", {}, style).sized({width, style.size * 1.5f});
    // Names are data, so a tag inside one is shown as text and not applied.
    label->markup = false;
    label->style.smallestScale = 0.75f;
    return label;
}

CountdownScoreViewController& header(Node& interface, float refillDelay) {
    Node& node = interface.addChild("Header").pinned(anchor::kTop);
    auto& view = node.add<CountdownScoreViewController>();
    std::tie(view.playerName, view.playerScore, view.PlayerOnlineAvatar, view.playerFlag, view.playerHealth,
             view.playerEffects) = addSide(node, kPlayer, view.playerCharacter(), refillDelay).tied();
    std::tie(view.competitorName, view.competitorScore, view.CompetitorOnlineAvatar, view.competitorFlag,
             view.competitorHealth, view.competitorEffects) =
        addSide(node, kCompetitor, view.competitorCharacter(), refillDelay).tied();
    return view;
}

}  // namespace match
