#include "battle/rig/StickmanStartGenerator.h"

#include "core/util/UniGOFunc.h"
#include "engine/physics/Physics.h"

namespace {

/// As thick as the segment, and reaching half of that beyond each end so that the limbs join without a gap.
void addCapsuleCollider(Node& segment) {
    if (segment.find<Collider>() && !segment.find<CapsuleCollider>()) return;
    const Rect rect = segment.rect();
    auto& capsule = segment.findOrAdd<CapsuleCollider>();
    capsule.offset = rect.center();
    capsule.direction = CapsuleCollider::Direction::Horizontal;
    capsule.size = {rect.width() + rect.height(), rect.height()};
}

void ignoreAllCollider(std::vector<Collider*> colliders) {
    std::erase_if(colliders, [](const Collider* collider) { return !collider->node().isActiveInTree(); });
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            physics().ignoreCollision(*colliders[i], *colliders[j]);
        }
    }
}

}  // namespace

template <class T>
std::vector<T*> StickmanStartGenerator::parts() const {
    std::vector<T*> found;
    for (const Node* child : childs_) {
        if (child) std::ranges::copy(child->findAll<T>(), std::back_inserter(found));
    }
    return found;
}

void StickmanStartGenerator::whenCreated() {
    const std::vector<Node*> below = UniGOFunc::getAllChildren(node());
    childs_.assign(below.begin(), below.end());
    aspects_["normal"] = JointUtility::getAllJoint(below, colliderName);
    for (Node* child : below) {
        if (child->name == colliderName) addCapsuleCollider(*child);
    }
    ignoreAllCollider(parts<Collider>());
    updateJointLitmit();
}

void StickmanStartGenerator::updateJointLitmit() {
    if (std::exchange(limitUpdated_, true)) return;
    for (HingeJoint* hinge : parts<HingeJoint>()) {
        const JointUtility::StickmanJoint shifted(*hinge, colliderName);
        hinge->limits = {shifted.limitMin, shifted.limitMax};
    }
}

void StickmanStartGenerator::enableJoints(bool enable) {
    for (RigidBody* body : parts<RigidBody>()) {
        body->freezeAll(!enable);
        if (auto* joint = body->find<Joint>()) joint->setEnabled(enable);
    }
}

void StickmanStartGenerator::beStatic(bool isStatic) {
    for (RigidBody* body : node().findAllBelow<RigidBody>(Search::IncludeInactive)) {
        body->type = isStatic ? BodyType::Static : BodyType::Dynamic;
    }
}

void StickmanStartGenerator::resetHingeJoint2D() {
    constexpr float kUnbreakable = std::numeric_limits<float>::max();
    for (HingeJoint* old : node().findAllBelow<HingeJoint>()) {
        if (old->isDoomed()) continue;
        HingeJoint& hinge = UniGOFunc::CopyComponent(*old, old->node());
        hinge.setEnabled(true);
        hinge.autoConfigureConnectedAnchor = false;
        if (node().scale().x < 0) hinge.limits = hinge.limits.mirrored();
        hinge.breakForce = std::min(hinge.breakForce, kUnbreakable);
        hinge.breakTorque = std::min(hinge.breakTorque, kUnbreakable);
        old->setEnabled(false);
        old->remove();
    }
}

void StickmanStartGenerator::freeze() {
    for (HingeJoint* hinge : parts<HingeJoint>()) hinge->limits = {};
}

void StickmanStartGenerator::addAspect(const std::string& name, Aspect aspect) {
    if (!aspects_.emplace(name, std::move(aspect)).second) reportFault("Aspect \"{}\" already exists", name);
}

void StickmanStartGenerator::addAspect(const std::string& name, const Node& root) {
    addAspect(name, JointUtility::getAllJoint(UniGOFunc::getAllChildren(root), colliderName));
}

bool StickmanStartGenerator::applyAspect(const std::string& name) {
    const auto aspect = aspects_.find(name);
    if (aspect == aspects_.end()) {
        debugLog("Wrong Aspect \"name\" at applyAspect");
        return false;
    }
    JointUtility::applyJoints(node(), aspect->second);
    return true;
}
