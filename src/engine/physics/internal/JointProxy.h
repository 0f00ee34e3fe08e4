#pragma once

#include <memory>

#include "engine/physics/Hull.h"
#include "engine/physics/Joint.h"
#include "engine/physics/internal/BodyProxy.h"

class b2Joint;

/// Keeps a Box2D joint in line with a `Joint`.
class JointProxy {
public:
    explicit JointProxy(Joint& source) : source_(source), hinge_(dynamic_cast<HingeJoint*>(&source)) {}
    JointProxy(const JointProxy&) = delete;
    ~JointProxy() { letGo(); }

    /// Takes or keeps hold of the two bodies. `ground` stands in for a null `connected`.
    void readScene(const std::shared_ptr<BodyProxy>& own, const std::shared_ptr<BodyProxy>& connected,
                   b2Body& ground);
    void letGo();
    /// After a step.
    void breakIfOverloaded();

    Joint* source() const { return source_; }

private:
    /// The segment from the own anchor to the connected one, each in the space of its body.
    Hull anchors() const;
    void takeHold(b2Body& ground);
    void readHingeSettings();

    Ref<Joint> source_;
    Ref<HingeJoint> hinge_;
    std::shared_ptr<BodyProxy> own_;
    std::shared_ptr<BodyProxy> connected_;
    b2Joint* joint_ = nullptr;
    Hull anchors_;
};
