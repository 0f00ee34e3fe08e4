#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/Sweep.h"

class b2Fixture;
class b2Shape;

/// Keeps the Box2D fixtures of a collider in line with it, and knows the way it has come since the last step.
/// A trigger has no fixtures: Box2D looks for overlaps only where a step ends, and an arrow is past by then.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& source) : source_(source) {}
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy() { leavePlay(); }

    static const ColliderProxy& of(b2Fixture& fixture);

    /// Takes over the collider's shape and settings, as a part of `body`, which has read the scene already.
    void readScene(const std::shared_ptr<BodyProxy>& body);
    void leavePlay();
    /// Its body has moved: the sweep now ends there.
    void followBody();
    void reconsiderPairs();

    Collider* source() const { return source_; }
    /// Null while it is out of play; all below hold only while it is in play.
    const std::shared_ptr<BodyProxy>& body() const { return body_; }
    bool isTrigger() const { return settings_.isTrigger; }
    const Sweep& sweep() const { return sweep_; }
    const Rect& sweptBounds() const { return sweptBounds_; }

private:
    struct Settings {
        bool isTrigger = false;
        int layer = 0;
        PhysicsMaterial material;

        bool operator==(const Settings&) const = default;
    };

    void addFixtures();
    void addCircle(Vec2 center);
    void addQuadrilateral(const std::array<Vec2, 4>& corners);
    void addFixture(const b2Shape& shape);

    Ref<Collider> source_;
    std::shared_ptr<BodyProxy> body_;
    std::vector<b2Fixture*> fixtures_;
    Settings settings_;
    /// In the body's space.
    Hull shape_;
    Sweep sweep_;
    Rect sweptBounds_;
};
