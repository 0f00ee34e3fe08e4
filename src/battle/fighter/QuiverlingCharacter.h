#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/OnlineMatchLink.h"
#include "battle/fighter/HealthController.h"
#include "engine/physics/Contact.h"

class QuiverlingController;
class ShieldController;

/// The root of a fighter: it takes hits, uses items and dies. Below it lie the child "Health" and the rig,
/// whose `QuiverlingController` does the aiming and shooting.
class QuiverlingCharacter : public Component {
public:
    /// The numbers travel to the game server.
    enum class HealthChangeType { damage = 0, headshot = 1, boom = 2, buffHealth = 3 };

    /// What the last hit struck, and how hard: it decides how the fighter falls.
    struct LastImpactInfo {
        Ref<RigidBody> Rigidbody;
        Ref<::Collider> Collider;
        Vec2 Force;
    };

    // The templates that it spawns, besides those of the effect classes.
    static constexpr char kHeadshotTemplate[] = "HeadshotTip";
    static constexpr char kHealthUpTemplate[] = "HealthUpAnimation";
    static constexpr char kCoinTemplate[] = "CoinTake";

    // Settings.

    /// Its weapon's index in the catalogue.
    int weaponID = 0;
    /// Seconds from the death until this node is destroyed; negative keeps it. The ragdoll has left it by
    /// then.
    float destroyDelay = 0;
    /// A collider counts as the head when its node, or that node's parent, has one of these names.
    std::vector<std::string> x2DamageName;
    /// Dying only raises `onDie`.
    bool immortal = false;
    /// Marks a computer archer: it drops a coin, and its kills earn no achievement.
    bool dieforCoin = false;
    /// A pickup acts at once, instead of flying to the item panel.
    bool forceUseItem = true;
    /// A video pickup gives a random effect, instead of offering a video.
    bool forceUseVideoReward = true;
    bool lowHealthAlert = false;
    /// The aim, 0 to 1, from which a computer archer raises its bow.
    float automaticStickmanStartBowing = 0;
    /// Left empty, these are the common voice.
    AudioClip beHitSound;
    AudioClip dieSound;

    // What has happened to it.

    /// One entry is added before each change of health.
    std::vector<HealthChangeType> healthChanges;
    std::optional<LastImpactInfo> lastImpactInfo;
    /// It has taken a headshot at some time, and its latest hit was one.
    bool headshot = false;
    bool lastHitHeadshot = false;
    /// Somebody's achievements have counted its death.
    bool killCounted = false;

    Event<> onDie;
    Event<> onFreeze;
    Event<> onUnfreeze;

    /// Added at creation.
    Ref<AudioSource> audioSource;

    HealthController& health() const;
    /// Null once the ragdoll has been removed.
    QuiverlingController* archer() const;
    bool isAlive() const;
    bool facesLeft() const;
    /// The shield that is up, or null.
    ShieldController* shield() const;
    /// The living fighters of the other side, in tree order.
    std::vector<QuiverlingCharacter*> enemies() const;

    bool freeze() const { return freeze_; }
    /// Stops or resumes the rig's animation, and raises the matching event even when nothing changes.
    void setFreeze(bool frozen);

    // Damage and death.

    /// A hit along a ray from `CollisionPoint`, as strong as `CollisionVector` is long. Never a headshot.
    void beHit(float healthDamage, Vec2 CollisionPoint, Vec2 CollisionVector);
    void headShotTip();
    /// Falls the way the last hit pushed it.
    void die();
    /// Falls with that impulse on that body, or without a body just collapses.
    void die(RigidBody* beHitRigidbody, Vec2 force);

    // Items. Each is true when it took effect. `force` renews an effect that is still running.

    bool addHealth(float numberOfHealth);
    bool addShield(bool force, bool showOnlineItem, float duration);
    bool freezeEnemy(bool force);
    bool addFreeze(bool force);
    bool superArrow();

    /// One of its arrows, or without an arrow one of its skills, has touched `coll`. True when that was a
    /// pickup, which is then taken.
    bool _OnArrowTriggerEnter(Node* arrow, Collider& coll);  // NOLINT(bugprone-reserved-identifier)

private:
    void whenCreated() override;
    void firstFrame() override;

    /// A hit by a projectile or, without a collision, by a blast.
    void beHit(float healthDamage, const Contact* collision);
    bool isHead(const Collider& collider) const;
    bool survives(float healthDamage) const { return health().currentHealth > healthDamage; }
    void bleed(Collider& struck, Vec2 point, Vec2 force, float healthDamage);
    void suffer(float healthDamage, HealthChangeType reason);
    void beHitSoundPlay(bool die) { audioSource->playOneShot(die ? dieSound : beHitSound); }
    void stopMove();
    void dropCoin();

    void OnArrowTriggerEnter(Node& arrow, Collider& coll) { _OnArrowTriggerEnter(&arrow, coll); }
    bool takeNamedPickup(Node& pickup);
    static bool isOnlineCoundown();
    static bool isOnlineSurvival();
    /// Tells the online match, if this is one.
    void report(OnlineItemType item) const;

    /// Destroys the overlays of one kind without letting them run out.
    template <class Overlay>
    void destroyComponent() {
        for (Overlay* overlay : node().findAllBelow<Overlay>()) overlay->node().destroy();
    }

    mutable Ref<QuiverlingController> archer_;
    bool freeze_ = false;
};
