#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"

class QuiverlingController;

/// A projectile, which points along its node's +x axis. In flight it noses along its path; at a contact it
/// sticks if it comes fast and straight enough, and else bounces. A `StateAnimator` on its node gets the
/// triggers "shot", "firstCollide" and "fixed".
class ArrowController : public Component, public ContactListener {
public:
    enum class ArrowStatus { idle, simulating, fixedjoint };

    /// The damage, the arrow, and the contact as the arrow saw it: `other` is what it struck.
    using ArrowEvent = Event<float, ArrowController&, const Contact&>;

    /// A pose in the world.
    struct TransformStatus {
        Vec2 position;
        float rotation = 0;
    };
    /// The poses before the latest physics steps, oldest first.
    struct TransformRecord {
        std::array<TransformStatus, 3> statuses;

        void reset(const Node& node);
        void updateRecord(const Node& node);
    };
    struct Motion {
        Vec2 position;
        Vec2 velocity;
    };

    /// For a shot that flies by its force, not to a point.
    static constexpr Vec2 kNoDestination{kNotANumber, kNotANumber};

    float damage = 100;
    /// Seconds that it lasts from the launch, and again from sticking; negative is for ever.
    float destroyDelay = 0;

    // Flight.

    /// Multiplies the body's gravity, and the launch speed by its root: the same path, flown faster or
    /// slower.
    float gravityScale = 1;
    /// The fastest launch that aiming at a destination may ask for.
    float maxForce = 800;
    /// How hard it turns into its path.
    float torqueScale = 150;
    /// It passes through the nodes with these tags.
    std::vector<std::string> ignoreTags;

    // Sticking.

    /// The higher, the slower and more glancing a hit may be and still stick. Infinity always sticks.
    float sharpness = 1;
    /// The speed from which an impact counts as full.
    float maxVelocity = 800;
    /// How deep a full impact goes, as a fraction of the arrow's length.
    float piercing = 0.3f;
    bool alwaysMaxPiercing = false;
    /// Moves it to where its path met the target, instead of leaving it where the physics did.
    bool refixPosition = true;
    /// It sticks in whatever it touches, shields included.
    bool forceFixed = false;
    /// It only ever bounces off the nodes with these tags.
    std::vector<std::string> collidableTags;

    /// At the launch, and on sticking in scenery. Left empty, these are the common arrow's.
    AudioClip arrowShotSound;
    AudioClip arrowFixedSound;
    /// On sticking in a body.
    AudioClip arrowFixedDamageSound;

    /// Raised once, when it sticks.
    ArrowEvent onHit;

    ArrowStatus status = ArrowStatus::idle;
    /// The fighter whose shield it has touched, and in whom it will not stick.
    Ref<QuiverlingController> ignoreArcher;
    bool firstCollide = false;

    RigidBody& rigidBody() const { return get<RigidBody>(); }
    /// The share of the world's gravity that it feels in flight. A template knows it too.
    float realGravityScale() const;

    /// Launches it the way it points, already `forceTime` seconds along its path.
    void shot(float speed, float forceTime = 0);
    /// The speed for `shot` that reaches `destPos` from here at `angle` degrees; not a number if none does.
    float angleToSpeedToDestination(float angle, Vec2 destPos) const;
    static Motion getPositionAfterTime(Vec2 p, Vec2 v, Vec2 a, float t);

    /// Destroys it after `time` seconds, in place of any earlier such order.
    void invokeDestroy(float time);
    void stopDestroy() { stopTask(destruction_); }

    // For the events of its clips. Each takes the path of a child with a particle system.

    void startParticle(const std::string& name);
    void stopParticle(const std::string& name);
    void stopParticleDelay(const std::string& name) { stopParticleAfter(name, 0.4f); }
    void stopParticleDelay0p2(const std::string& name) { stopParticleAfter(name, 0.2f); }
    /// Despite its name it waits as long as the one above.
    void stopParticleDelay0p1(const std::string& name) { stopParticleDelay0p2(name); }

private:
    void whenCreated() override;
    void firstFrame() override;
    void fixedUpdate() override;
    void contactBegan(const Contact& contact) override;

    Vec2 gravity() const;
    void noseIntoPath();
    void startLifetime();
    void trigger(const char* name);
    void stopParticleAfter(const std::string& name, float delay);

    void noticeShield(const Collider& struck);
    bool mayStickIn(const Collider& struck) const;
    /// From 0 for a slow or sideways hit to 1 for one at full speed, tip first.
    float impactOf(const Contact& contact) const;
    Vec2 hitPointOf(const Contact& contact) const;
    void sinkIn(const Contact& contact, float impact);
    void fixTo(Collider& struck);

    TransformRecord record_;
    Ref<AudioSource> audioSource_;
    TaskId destruction_ = 0;
    bool gravityApplied_ = false;
};
