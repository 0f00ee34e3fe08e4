#pragma once

#include <string>
#include <vector>

#include "battle/weapons/ArrowController.h"
#include "engine/animation/Animator.h"

class BowGuideController;
class QuiverlingCharacter;
class StickmanStartGenerator;
class WeaponGenerator;

/// The animated half of a fighter: it poses the rig, shoots, shows the right weapon and performs the skill.
/// It sits on the rig root, beside the `Animator` and the `StickmanStartGenerator`. Once dead it ignores
/// every request for a pose, a shot or a skill.
class QuiverlingController : public Component {
public:
    /// The arrow's node, and the collider that it has entered.
    using TriggerEvent2D = Event<Node&, Collider&>;

    // The animator's states.

    static constexpr char idleState[] = "Idle";
    /// These two are scrubbed: from the lowest aim to the highest, and from a slack bow to the full draw.
    static constexpr char bowingState[] = "Bowing";
    static constexpr char pullingState[] = "Pulling";
    static constexpr char shotState[] = "Shot";
    static constexpr char beHitState[] = "beHit";
    static constexpr char walkToWardState[] = "WalkToWard";
    static constexpr char walkBackWardState[] = "WalkBackWard";
    static constexpr char walkStopState[] = "WalkStop";
    static constexpr char skillState[] = "Skill";

    /// The `PhysicsMaterial` of the ragdoll.
    static constexpr char kRagdollMaterial[] = "Stickman";

    // Settings. Times are in seconds.

    /// How long the arrow points stay hidden after a shot.
    float arrowLoadingTime = 0.2f;
    /// When the arrows leave, as a fraction of the "Shot" clip.
    float delayShot = 1;
    /// From the death until the ragdoll is destroyed; negative leaves that to the holder.
    float destroyDelay = 0;
    /// Puts its arrows on the arrow layer of its side.
    bool controlArrowLayer = true;
    /// Its arrows pass through these.
    std::vector<Ref<Collider>> ignoreList;

    /// The charge between two uses of the skill, and the time from the start of its pose to its effect.
    float SkillLoadingTime = 0;
    float SkillApplyTime = 0;
    /// The templates of its normal weapon and, if its skill is a weapon too, of that one.
    std::string StickmanPrefab;
    std::string SkillStickmanPrefab;

    // State.

    bool alive = true;
    Ref<QuiverlingCharacter> parentCharacter;
    /// Whom the skill aims at.
    Ref<QuiverlingCharacter> rival;
    /// The points from which the next shot leaves.
    std::vector<Ref<WeaponGenerator>> arrowPosition;
    /// The arrow that left last.
    Ref<ArrowController> latestArrow;
    /// The latest draw and aim, 0 to 1.
    float normalizedArrowForce = 0;
    float normalizedAngle = 0;
    /// A shot has begun, and its arrows have not left yet.
    bool inShooting = false;
    bool UsingSkill = false;
    /// Super arrows left.
    int superArrow = 0;
    /// It shows the prop of its skill pose instead of its weapon.
    bool SpecialWeapon = false;
    /// It should hold, and it does hold, the weapon of `SkillStickmanPrefab`.
    bool SpecialControllableSkill = false;
    bool CurrentSpecialControllableSkill = false;

    Event<> onBowPulling;
    /// A shot's arrows have left.
    Event<> OnArrowShoot;
    /// One of its arrows has stuck in something, which has not been damaged yet.
    ArrowController::ArrowEvent onArrowHit;
    TriggerEvent2D onArrowTriggerEnter;
    Event<> OnUseSkill;
    Event<> OnApplySkill;

    Animator& anim() const { return get<Animator>(); }
    /// The trajectory preview, or null.
    BowGuideController* guide() const;
    bool facesLeft() const { return node().worldScale().x < 0; }

    // Poses. A negative draw or aim leaves that one as it is.

    void bowling(float draw, float aim);
    /// Takes the latest draw and aim again.
    void bowling() { bowling(normalizedArrowForce, normalizedAngle); }
    void setBow(float bowing, float pulling);
    void idle();
    void shotAnim();
    void beHit();
    void walkToWard() { play(walkToWardState); }
    void walkBackWard() { play(walkBackWardState); }
    void walkStop() { play(walkStopState); }
    /// Shows the path of a launch at velocity `v` under the acceleration `a`.
    void showGuide(Vec2 v, Vec2 a, Color color);
    void hideGuide();

    // Shooting.

    bool isShootable() const;
    /// Shoots at `angle` degrees, at the speed that reaches `destPos`, or at `arrowForce` when none does or
    /// `destPos` is `ArrowController::kNoDestination`. A negative force only lowers the bow.
    void shot(float arrowForce, float angle, Vec2 destPos);
    void OnArrowTriggerEnter(Node& arrow, Collider& collider) { onArrowTriggerEnter(arrow, collider); }
    void OnArrowHit(float damage, ArrowController& arrow, const Contact& collision);
    /// Hands the damage to whoever was struck. It needs no shooter: an arrow may outlive its archer.
    static void arrowHit(float damage, ArrowController& arrow, const Contact& collision);

    // The weapon.

    void addSuperArrow(int number);
    void setSpecialWeapon(bool special);
    /// Shows the weapon that the state above asks for.
    void UpdateWeapon();
    void SetSpecialControllableSkill(bool IsControllableSkill);
    /// Shows the parts whose `WeaponRegister` has that identity, and hides the others.
    void SetRegisterWeapon(int id);
    /// Shows the variant with that `WeaponIdentifier`, or else the first, and takes its arrow points.
    void setWeapon(int weaponID);

    // The skill.

    bool hasSkill() const { return !SkillStickmanPrefab.empty() || anim().findState(skillState); }
    /// Keeps a living rival, unless `force` is set.
    void updateRival(bool force);
    bool IsAbleUseSkill() const;
    /// Turns to the rival and starts the skill's pose. False, and nothing changes, when it cannot.
    bool UseSkill();
    void ApplySkill();

    /// Hands the rig to the physics, with an impulse on that body if one is given, and leaves the fighter.
    void die(RigidBody* beHitRigidbody, Vec2 contactForce);

private:
    void whenCreated() override;
    void firstFrame() override;

    StickmanStartGenerator& startGenerator() const;
    void prepareStates();
    void play(const char* state);
    void stopAiming();
    void goLimp();

    void _shot(float speed, float angle, Vec2 dest, float delay);
    void releaseFrom(WeaponGenerator& point, float speed, float angle, Vec2 dest);
    ArrowController& genNewArrow(const WeaponGenerator& point, float angle);
    void spareOwnGear(const Node& arrow) const;
    void minusSuperArrow(float delay);
    void reloadArrow(float delay);
    void showArrowPoints();
    /// Once the damage of this frame has been dealt, counts a kill for the achievements.
    static Routine healthEnd(Ref<QuiverlingCharacter> victim, int weaponID);

    void addSkillDriver();
    void endSkill();
};
