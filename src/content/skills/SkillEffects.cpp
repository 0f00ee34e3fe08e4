/*
 * Builds the templates that the posed skills spawn, and registers them by name. A builder gets a
 * bare root, hangs pictures, trails and particles on it, and gives it an animator whose clip finds
 * its nodes by path. Where there is a controller, it is handed the nodes it drives. Its duration
 * and the clip's times come from the same constants, so what is seen and what happens stay
 * together.
 */
#include "content/skills/SkillEffects.h"

#include "battle/skills/IronmanSkillController.h"
#include "battle/skills/SpidermanSkillController.h"
#include "battle/weapons/AnimateShotController.h"
#include "content/kit/Labels.h"
#include "content/skills/SkillParts.h"
#include "core/scene/SoundController.h"
#include "engine/animation/Animator.h"
#include "engine/effects/Trail.h"
#include "engine/scene/Resources.h"

namespace skills {
namespace {

/// Over the fighters, whichever came first.
constexpr int kEffectOrder = 3;
constexpr Color kBeamColor = Color::hex(0x4FF0FF);
constexpr Color kFlashColor = Color::hex(0xFFE05C);

/// One star that swells and is gone.
void addFlash(Node& parent, float size) {
    auto& flash = addPuff(parent, "Flash", "hit-burst", 1);
    flash.space = Space::Local;
    flash.size = size;
    flash.lifetime = 0.2f;
    // The times are shares of the lifetime: a flash of size 70 starts at 42, is full after 0.06 s
    // and is gone at 0.2 s.
    flash.sizeOverLife = {{0, 0.6f}, {0.3f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
}

void addTrail(Node& node, Color color, float width, float lifetime) {
    auto& trail = node.add<Trail>();
    trail.color = color;
    trail.width = width;
    trail.lifetime = lifetime;
}

/// The projectile's child "Body" is hidden on arrival, by a clip that the caller may add to.
AnimationClip addShotParts(AnimateShotController& shot, float seconds) {
    Node& root = shot.node();
    root.drawOrder = kEffectOrder;
    // The flight and the hiding of the body below must end together, so both use `seconds`. The
    // caller has to add a child called "Body" to the projectile, or the clip has nothing to hide.
    shot.duration = seconds;
    shot.MuzzleParticle = root.addChild("Muzzle");
    shot.ProjectileParticle = root.addChild("Projectile");
    shot.ImpactParticle = root.addChild("Impact");

    AnimationClip clip;
    clip.active("Projectile/Body", {{0, true}, {seconds, false}});
    return clip;
}

void buildGift(Node& root) {
    // The height of the arc at half time. Easing out on the way up and in on the way down makes it
    // a parabola: a quarter of the way through, the box is already at 90.
    constexpr float kArc = 120;
    auto& shot = root.add<BulletFlashController>();
    AnimationClip clip = addShotParts(shot, kGiftSeconds);

    Node& body = shot.ProjectileParticle->addChild("Body");
    auto& glitter = addStream(body, "Glitter", "sparkle", 45);
    glitter.size = {7, 13};
    glitter.speed = {5, 25};
    glitter.tints = {kFlashColor, theme::kWhite};
    kit::picture(body, "Box", "gift-box");

    auto& confetti = addPuff(*shot.ImpactParticle, "Confetti", "confetti", 30);
    confetti.speed = {90, 280};
    confetti.drag = 3;
    confetti.spin = {-600, 600};
    confetti.size = {8, 13};
    confetti.tints = {kit::Alert.bottom, kit::Buy.top, kFlashColor, theme::kWhite};
    addFlash(*shot.ImpactParticle, 70);

    // The projectile is turned along the shot, but the arc goes up whichever way that is.
    const auto lift = [](Node& node, float height) {
        // Placed in world space from the projectile, which itself does the travelling, so the
        // height is always added straight up.
        node.setWorldPosition(node.parent()->worldPosition() + Vec2{0, height});
    };
    clip.value("Projectile/Body", "lift", lift,
               {{0, 0}, {kGiftSeconds / 2, kArc, Ease::OutQuad}, {kGiftSeconds, 0, Ease::InQuad}})
        .rotation("Projectile/Body/Box", {{0, 0}, {kGiftSeconds, -360}})
        .scale("Projectile/Body/Box", {{0, 1}, {kGiftSeconds / 2, 1.7f, Ease::OutSine}})
        .event(kGiftSeconds, [](Node&) { SoundController::play("FireWork"); });
    root.add<Animator>(std::move(clip));
}

void buildBullet(Node& root) {
    auto& shot = root.add<AnimateShotController>();
    root.add<Animator>(addShotParts(shot, 0.2f));

    auto& smoke = addPuff(*shot.MuzzleParticle, "Smoke", "smoke", 5);
    smoke.spread = 50;
    smoke.speed = {30, 110};
    smoke.drag = 4;
    smoke.size = {10, 17};
    addFlash(*shot.MuzzleParticle, 38);

    // The trail hangs on the projectile and not on its body, so it is still there when the body is
    // hidden. At 0.25 s it outlives the flight of 0.2 s, and the whole path shows at the impact.
    addTrail(*shot.ProjectileParticle, kFlashColor, 5, 0.25f);
    kit::picture(*shot.ProjectileParticle, "Body", "bullet", 1.3f);
    addFlash(*shot.ImpactParticle, 56);
}

void buildThread(Node& root) {
    // The trail lingers longer than the thread takes to fly, so the thread is whole on arrival at
    // 0.25 s and starts to vanish from the hand at 0.45 s.
    constexpr float kSeconds = 0.25f, kLinger = 0.45f;
    root.drawOrder = kEffectOrder;
    auto& thread = root.add<SpiderSilkController>();
    thread.duration = kSeconds;

    auto& tip = addStream(root, "Tip", "dot", 40);
    // Streams loop unless told otherwise; this one stops shedding when the thread arrives.
    tip.looping = false;
    tip.duration = kSeconds;
    tip.speed = {10, 40};
    tip.size = {3, 6};
    thread.Silk = tip;
    // Two trails along one path: the white of 3 over the ink of 5 leaves a dark edge of 1 on
    // either side.
    addTrail(tip.node().addChild("Ink"), theme::kInk, 5, kLinger);
    addTrail(tip.node().addChild("Silk"), theme::kWhite, 3, kLinger);
    kit::picture(tip.node(), "Ball", "web-ball", 1.2f);
    root.add<Animator>(AnimationClip().scale("Tip/Ball", {{kSeconds, 1.2f}, {kSeconds + 0.1f, 0}}));
}

void buildWeb(Node& root) {
    // The clip is as long as the controller's own time for the web. Its last 0.2 s are the tearing
    // and its first 0.2 s the opening, so that time must not be less than 0.4 s.
    constexpr float kEnd = SpidermanSkillController::kWebSeconds;
    kit::picture(root, "Web", "web").at({0, 46});

    // The captive tugs at it, and at last it tears.
    std::vector<Keyframe<float>> tugs{{0, -40}, {0.2f, 0, Ease::OutQuad}};
    // Adds a swing every 0.28 s, to 4 degrees at 0.48 s, to -4 at 0.76 s and so on. The last key
    // falls at or after `kEnd`, so the web never hangs still before it tears.
    for (float angle = 4; tugs.back().time < kEnd; angle = -angle)
        tugs.push_back({tugs.back().time + 0.28f, angle, Ease::InOutSine});
    root.add<Animator>(
        AnimationClip()
            .rotation("Web", tugs)
            .scale("Web", {{0, 0.2f}, {0.2f, 1.15f, Ease::OutBack}, {kEnd - 0.2f, 1.15f}, {kEnd, 1.5f}})
            .opacity("Web", {{kEnd - 0.2f, 1}, {kEnd, 0}}));
}

/// A ball of light that throws sparks along the beam.
Node& addBeamEnd(Node& root, std::string name, float scale) {
    Node& end = root.addChild(std::move(name));
    // `scale` sets the pictures and the speed of the sparks but not their size. At 1.2 the core is
    // 2.4 and the sparks fly at 144 to 360.
    kit::picture(end, "Glow", "glow", scale)->color = kBeamColor;
    kit::picture(end, "Core", "sparkle", scale * 2);
    auto& sparks = addStream(end, "Sparks", "sparkle", 90);
    sparks.spread = 140;
    sparks.speed = {120 * scale, 300 * scale};
    sparks.size = {6, 12};
    sparks.tints = {kBeamColor, theme::kWhite};
    return end;
}

void buildBeam(Node& root) {
    constexpr float kEnd = IronmanSkillController::kBeamSeconds;
    root.drawOrder = kEffectOrder;
    // Shared by the line and the first key of its clip, so the width does not jump when the
    // animator starts.
    constexpr float kWidthAtFirst = 14;
    auto& line = root.addChild("Line").add<Line>();
    line.sprite = "beam";
    line.width = kWidthAtFirst;  // As the beam begins, which is also how it is warmed up.

    auto& beam = root.add<LazerController>();
    beam.LazerLine = line;
    beam.LazerStart = addBeamEnd(root, "Start", 0.7f);
    beam.LazerEnd = addBeamEnd(root, "End", 1.2f);
    beam.textureLengthScale = 100;

    const auto setWidth = [](Node& node, float width) { node.get<Line>().width = width; };
    root.add<Animator>(AnimationClip().value(
        "Line", "width", setWidth,
        {{0, kWidthAtFirst}, {0.05f, 34, Ease::OutQuad}, {kEnd * 0.7f, 24}, {kEnd, 8}}));
}

}  // namespace

// The names are the constants the skills load by: the gift at each toss, the others as soon as
// their skill is added to a fighter.
void registerSkillEffects() {
    resources().addTemplate(kGiftTemplate, buildGift);
    resources().addTemplate(kBulletTemplate, buildBullet);
    resources().addTemplate(kThreadTemplate, buildThread);
    resources().addTemplate(kWebTemplate, buildWeb);
    resources().addTemplate(kBeamTemplate, buildBeam);
}

}  // namespace skills
