#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"

class BowGuideController;
class QuiverlingCharacter;
class QuiverlingController;
class StickmanUpdater;

/// The area in which the player aims: put a finger down, pull back, let go. The pull runs from the finger to
/// where it went down; its length is the power and its direction the aim.
///
/// The children "Pointer-Start", "Pointer-End" and "Line" show the pull. The line is put at the start and
/// turned along the pull, so its pivot belongs on its right edge. A `StateAnimator`, if there is one, gets
/// the boolean "shootable". Wire the area's press, drag and release to `startDrag`, `Dragging` and
/// `stopDrag`.
class DragConsoleController : public Component {
public:
    /// The pull that hits, on a screen of that width over height.
    struct GuideVector {
        float screenRatio = 1;
        Vec2 guideVector;
    };
    /// Each from 0 to 1.
    struct Draw {
        float power = 0;
        float aim = 0;
    };

    /// The force, the angle and the destination, as `QuiverlingController::shot` takes them.
    using ShotEvent = Event<float, float, Vec2>;
    using PerfectShot = Event<bool>;
    /// The power and the aim.
    using DSingleEvent = Event<float, float>;
    using StickmanDieEvent = Event<QuiverlingCharacter&>;

    Ref<StickmanUpdater> stickman;
    /// The holder's fighter, from the first frame on.
    Ref<QuiverlingCharacter> archerCharacter;
    /// The marks of the pull, found at creation: where the finger went down, where it is, and between.
    Ref<Node> pointer_start;
    Ref<Node> pointer_end;
    Ref<Node> line;

    /// The pulls of no power and of full power. One below the first shoots nothing.
    float minimumDragDistance = 20;
    float maximumDragDistance = 25;
    /// The lowest and the highest shot, in degrees, for a fighter that faces right.
    float minimumAngle = -50.1f;
    float maximumAngle = 49.9f;
    /// The force at no power, and what full power adds to it.
    float minForce = 200;
    float maxForce = 400;
    /// The fighter turns to the side that it aims at.
    bool flipStickman = false;

    /// For the tutorial: previews the flight, and snaps a pull that comes close to the one that hits.
    bool showGuide = false;
    std::vector<GuideVector> initGuideVectors;
    /// The one of those that suits the screen, chosen as a drag starts.
    Vec2 guideVector;
    /// How close is close: in length, and in degrees.
    float guideMagnitudeRange = 0;
    float guideAngleRange = 0;

    DSingleEvent onDragging;
    /// At each release; the force is -1 when the pull was too short.
    ShotEvent onShootable;
    /// At each release: whether the pull had snapped to the guide.
    PerfectShot onPerfectGuideShot;
    /// The fighter has died, after which the area destroys itself.
    Event<> onDie;
    StickmanDieEvent dieEvent;

    void startDrag();
    /// Also starts a drag that began while the fighter could not shoot.
    void Dragging();
    void stopDrag();
    bool inDrag() const { return inDrag_; }

    void freeze() { showPointers(false); }
    void unFreeze() { showPointers(inDrag_); }
    void onQuiverlingDie();

    Draw getValue(Vec2 pull) const;

private:
    void whenCreated() override;
    void firstFrame() override;
    void lateUpdate() override;

    /// Null unless the fighter lives.
    QuiverlingController* archer() const;
    void chooseFinger();
    Vec2 fingerPosition() const;
    Vec2 pullTo(Vec2 finger) const;
    float forceOf(Vec2 pull) const { return minForce + getValue(pull).power * maxForce; }
    /// The direction of a shot with that aim, for the way the fighter faces.
    float angleOf(float aim) const;
    void release(Vec2 pull);
    void showPointers(bool shown);
    void placePointers(Vec2 finger);

    void chooseGuideVector();
    Vec2 dragVectorToGuideVector(Vec2 pull) const;
    void previewGuideVector(Vec2 gravity);
    void hidePreviews();

    Ref<AudioSource> audioSource_;
    std::optional<int> fingerID_;
    bool inDrag_ = false;
    Vec2 startPosition_;
    std::optional<Vec2> previewedPull_;
    /// The second preview, which shows the flight of the guide vector.
    Ref<BowGuideController> guideView_;
};
