// From a finger's pull to a shot. The tutorial's previews are in DragConsoleControllerGuide.cpp.

#include "battle/fighter/DragConsoleController.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/util/UniGOFunc.h"
#include "core/util/UniversalFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Letters.h"
#include "engine/input/Input.h"

namespace {

constexpr char kStartPointer[] = "Pointer-Start";
constexpr char kEndPointer[] = "Pointer-End";
constexpr char kLine[] = "Line";

/// A shorter pull has no direction to speak of.
constexpr float kSlightestPull = 0.1f;
constexpr float kNoShot = -1;

}  // namespace

void DragConsoleController::whenCreated() {
    audioSource_ = node().add<AudioSource>("aiming");
    pointer_start = node().child(kStartPointer);
    pointer_end = node().child(kEndPointer);
    line = node().child(kLine);
    showPointers(false);
}

// Ties the area to its fighter: aiming and shooting go out to the rig as events, while death,
// freeze and thaw come back from the fighter.
void DragConsoleController::firstFrame() {
    archerCharacter = stickman->stickman;
    QuiverlingCharacter& fighter = *archerCharacter;
    QuiverlingController& rig = *fighter.archer();
    onShootable.add(rig, &QuiverlingController::shot);
    onDragging.add(rig, [&rig](float power, float aim) { rig.bowling(power, aim); });
    fighter.health().onDie.add(*this, &DragConsoleController::onQuiverlingDie);
    fighter.onFreeze.add(*this, &DragConsoleController::freeze);
    fighter.onUnfreeze.add(*this, &DragConsoleController::unFreeze);
}

QuiverlingController* DragConsoleController::archer() const {
    return archerCharacter && archerCharacter->isAlive() ? archerCharacter->archer() : nullptr;
}

void DragConsoleController::startDrag() {
    // Leaves the drag unstarted, so the next drag event tries again and the pull is then measured
    // from where the finger is at that time.
    if (!archer() || !archer()->isShootable()) return;
    if (showGuide) chooseGuideVector();
    // Only a bow creaks.
    if (containsIgnoringCase(archerCharacter->node().name, "archer")) audioSource_->play();

    // The finger is chosen first, since the start position is read from it.
    chooseFinger();
    inDrag_ = true;
    startPosition_ = fingerPosition();
    placePointers(startPosition_);
    // A frozen fighter can begin a drag, but the marks stay hidden until it thaws.
    showPointers(!archerCharacter->freeze());
}

void DragConsoleController::Dragging() {
    if (!inDrag_) return startDrag();
    if (!archer()) return;

    const Vec2 finger = fingerPosition();
    const Vec2 pull = pullTo(finger);
    // Turning comes before the aim is computed, because the range of angles depends on the side
    // faced. A pull straight up or down counts as right.
    if (flipStickman && (pull.x < 0) != archer()->facesLeft()) stickman->setWatchRight(pull.x >= 0);
    placePointers(finger);
    if (auto* anim = find<StateAnimator>()) anim->set("shootable", pull.length() >= minimumDragDistance);
    // The marks have followed the finger by now, but the bow keeps its last pose.
    if (archerCharacter->freeze() || pull.length() < kSlightestPull) return;

    const Draw draw = getValue(pull);
    onDragging(draw.power, draw.aim);
    previewedPull_ = pull;
}

void DragConsoleController::stopDrag() {
    // The flag is cleared before the shot goes out, and a release without a drag shoots nothing.
    if (std::exchange(inDrag_, false)) {
        showPointers(false);
        hidePreviews();
        if (archer()) release(pullTo(fingerPosition()));
    }
    // Forgotten last, as the release above still reads this finger's position.
    fingerID_.reset();
}

void DragConsoleController::release(Vec2 pull) {
    // Judged first, since the shot may end the tutorial.
    const bool perfect = showGuide && pull == guideVector;
    if (!archerCharacter->freeze()) {
        // With the default fields a pull of 22.5 has power 0.5 and force 200 + 0.5 * 400 = 400. A
        // pull of 19 sends -1, so listeners still hear of the release.
        const float force = pull.length() < minimumDragDistance ? kNoShot : forceOf(pull);
        onShootable(force, angleOf(getValue(pull).aim), ArrowController::kNoDestination);
    }
    // Raised even when the fighter is frozen and nothing was shot.
    onPerfectGuideShot(perfect);
}

void DragConsoleController::onQuiverlingDie() {
    onDie();
    dieEvent(*archerCharacter);
    // Last, so that listeners to both events still find the area in place.
    node().destroy();
}

// The two drag distances must differ. The aim is measured from the middle of the sweep: facing
// right with the default angles, a pull at 24.9 degrees is 25 off the middle of -0.1, which gives
// 0.5 + 25 / 100 = 0.75. Facing left the divisor turns negative, which mirrors the result. Pulls
// outside the sweep are clamped to its ends.
DragConsoleController::Draw DragConsoleController::getValue(Vec2 pull) const {
    const float power = (pull.length() - minimumDragDistance) / (maximumDragDistance - minimumDragDistance);
    const float offMiddle = UniversalFunc::offsetOfAngle(UniversalFunc::vector2ToAngle(pull), angleOf(0.5f));
    return {clamp01(power), clamp01(0.5f + offMiddle / (angleOf(1) - angleOf(0)))};
}

float DragConsoleController::angleOf(float aim) const {
    const float angle = mix(minimumAngle, maximumAngle, aim);
    return archer() && archer()->facesLeft() ? 180 - angle : angle;
}

// Goes from the newest touch back and takes the first that is still down inside the area. If there
// is none, the finger stays unset and the pointer's position serves instead.
void DragConsoleController::chooseFinger() {
    const auto& touches = input().touches();
    for (auto latest = touches.rbegin(); latest != touches.rend(); ++latest) {
        const Touch& touch = *latest;
        if (touch.ended || !UniGOFunc::isRectOverlapPoint(node(), touch.position)) continue;
        fingerID_ = touch.finger;
        return;
    }
}

Vec2 DragConsoleController::fingerPosition() const {
    const Touch* touch = fingerID_ ? input().touch(*fingerID_) : nullptr;
    return node().toLocal(touch ? touch->position : input().pointerPosition());
}

Vec2 DragConsoleController::pullTo(Vec2 finger) const {
    // Start minus finger, so pulling back to the left shoots to the right: from (100, 100) to (80,
    // 95) the pull is (20, 5).
    const Vec2 pull = startPosition_ - finger;
    // With the guide the length is capped before snapping; without it the pull stays uncapped, and
    // the power is clamped later.
    return showGuide ? dragVectorToGuideVector(pull.shortenedTo(maximumDragDistance)) : pull;
}

void DragConsoleController::showPointers(bool shown) {
    for (Node* mark : {pointer_start.get(), pointer_end.get(), line.get()}) mark->setActive(shown);
}

// Works from the raw finger, so the marks show neither the cap nor the snap to the guide.
void DragConsoleController::placePointers(Vec2 finger) {
    pointer_start->setPosition(startPosition_);
    pointer_end->setPosition(finger);

    const Vec2 pull = startPosition_ - finger;
    line->setWidth(pull.length());
    line->setPosition(startPosition_);
    line->setRotation(pull.angle());
}
