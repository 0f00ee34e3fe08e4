/*
 * Answers a press with a clip, a sound and an event. Creation loads what exists of the two, then
 * either subscribes to touch events or leaves update() to poll the pointer; both ways lead to
 * onPointerEnter(). There a routine poses the animator frame by frame in real time, so a slowed
 * game does not slow the lurch.
 */
#include "core/ui/touch/ButtonLurchController.h"

#include "core/scene/SoundController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRelay.h"

namespace {

constexpr const char* kClipName = "Lurch";
constexpr const char* kSoundName = "click";
/// Above whatever else animates the node.
constexpr int kClipLayer = 100;

/// Holds the clip at that moment, so that the animator's own clock does not move it.
void showPose(Animator& animator, const std::string& clipName, float time) {
    animator.play(clipName);
    AnimationState& state = animator.state(clipName);
    state.speed = 0;
    state.time = time;
    animator.sample();
}

}  // namespace

void ButtonLurchController::whenCreated() {
    if (AudioClip::exists(kSoundName)) clickSound_ = kSoundName;
    loadLurch();
    if (animateonEventTrigger) takeTouches();
}

void ButtonLurchController::loadLurch() {
    // Without the clip `anim_` stays unset, which whenEnabled() and onPointerEnter() test before
    // they use it.
    if (!resources().hasAsset<AnimationClip>(kClipName)) return;
    anim_ = (LurchTransform ? *LurchTransform : node()).findOrAdd<Animator>();
    AnimationState& state = anim_->addClip(kClipName, resources().loadAsset<AnimationClip>(kClipName));
    state.wrap = Wrap::Once;
    state.layer = kClipLayer;
}

void ButtonLurchController::takeTouches() {
    // Touches are switched on through a graphic, so a node without one gets an image that cannot
    // be seen.
    if (!find<Graphic>()) node().add<Image>().color = Color::clear();
    get<Graphic>().takesTouches = true;
    auto& relay = node().findOrAdd<PointerRelay>();
    relay.onDown.add(*this, &ButtonLurchController::onPointerEnter);
    relay.onClick.add(*this, &ButtonLurchController::onPointerClicked);
}

void ButtonLurchController::whenEnabled() {
    // A button that was hidden in mid-lurch comes back at rest.
    if (!anim_) return;
    // Stopping alone would not pose the node, so the clip's first moment is sampled before it.
    showPose(*anim_, kClipName, 0);
    anim_->stop(kClipName);
}

void ButtonLurchController::onPointerEnter() {
    const auto* button = find<Button>();
    // Touch events arrive here even while this component is disabled, hence the test.
    if (!isEnabled() || (button && !button->interactable)) return;
    // Ends a lurch still under way, so that two routines do not pose the same animator.
    stopRoutines();
    if (Lurch && anim_) start(PlayAnimation(anim_, kClipName, false));
    onTouched();
    if (clickSound_) SoundController::play(clickSound_);
}

Routine ButtonLurchController::PlayAnimation(Ref<Animator> animation, std::string clipName, bool useTimeScale,
                                             std::function<void()> onComplete) {
    if (useTimeScale) {
        animation->state(clipName).speed = 1;
        animation->play(clipName);
        co_return;
    }
    const float length = animation->state(clipName).length();
    const bool loops = animation->state(clipName).wrap == Wrap::Loop;
    // The animator may be destroyed between two frames, so each turn tests the reference again.
    for (float progress = 0; animation; progress += gameTime().realDelta()) {
        // Capped so that the end pose is shown exactly: a clip of 0.3 seconds at progress 0.32 is
        // posed at 0.3.
        showPose(*animation, clipName, std::min(progress, length));
        if (progress >= length) {
            if (!loops) break;
            progress = 0;
        }
        co_await nextFrame();
    }
    // Leaves the end pose up for one frame before the clip is stopped.
    co_await nextFrame();
    if (animation) animation->stop(clipName);
    if (onComplete) onComplete();
}

void ButtonLurchController::update() {
    if (animateonEventTrigger) return;
    if (input().pointerWentDown()) {
        handon_ = isPointerInside();
        if (handon_) onPointerEnter();
    }
    // The exchange comes before the inside test, so a release outside also forgets the press.
    if (input().pointerWentUp() && std::exchange(handon_, false) && isPointerInside()) onClicked();
}

bool ButtonLurchController::isPointerInside() const {
    const Rect area = node().worldRect();
    const Vec2 at = input().pointerPosition();
    // Strict on all sides: a pointer exactly on the edge counts as outside.
    return area.min.x < at.x && at.x < area.max.x && area.min.y < at.y && at.y < area.max.y;
}
