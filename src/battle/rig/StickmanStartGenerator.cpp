/*
 * Collects the nodes of a rig once, at creation, and prepares their colliders and hinges. Later
 * switches between posed figure and ragdoll mostly go through that list by way of `parts`, which
 * skips nodes destroyed since. Hinge settings are kept apart from the hinges, as named aspects, so
 * that `applyAspect` can write a recorded set back.
 */
#include "battle/rig/StickmanStartGenerator.h"

#include "battle/rig/FuncHingeJoints.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/Letters.h"
#include "engine/physics/Physics.h"

namespace {

/// Those with exactly that name or, unless `allCorrect`, with it anywhere in theirs and in any case.
std::vector<Node*> getAllChildByName(std::vector<Node*> objects, std::string_view name, bool allCorrect) {
    std::erase_if(objects, [&](const Node* object) {
        return allCorrect ? object->name != name : !containsIgnoringCase(object->name, name);
    });
    return objects;
}

/// Those that still exist and carry a `T`.
template <class T>
std::vector<Node*> getAllTransformOfComponent(const std::vector<Ref<Node>>& objects) {
    std::vector<Node*> found;
    for (Node* object : objects) {
        if (object && object->find<T>()) found.push_back(object);
    }
    return found;
}

/// As thick as the segment, and reaching half of that beyond each end so that the limbs join without a gap.
void addCapsuleCollider(Node& segment) {
    // A segment with a collider of another shape keeps it, while an existing capsule is fitted
    // anew.
    if (segment.find<Collider>() && !segment.find<CapsuleCollider>()) return;
    const Rect rect = segment.rect();
    auto& capsule = segment.findOrAdd<CapsuleCollider>();
    capsule.offset = rect.center();
    capsule.direction = CapsuleCollider::Direction::Horizontal;
    // A segment of 40 by 10 gets a capsule of 50 by 10, whose round ends of radius 5 are centred
    // on the segment's ends.
    capsule.size = {rect.width() + rect.height(), rect.height()};
}

void ignoreAllCollider(std::vector<Collider*> colliders) {
    std::erase_if(colliders, [](const Collider* collider) { return !collider->node().isActiveInTree(); });
    FuncHingeJoints::IgnoreColliderAll(colliders);
}

}  // namespace

template <class T>
std::vector<T*> StickmanStartGenerator::parts() const {
    // Nodes added to the rig after its creation are not in `childs_` and so are not returned.
    return UniGOFunc::getAllScripts<T>(getAllTransformOfComponent<T>(childs_), false);
}

void StickmanStartGenerator::whenCreated() {
    const std::vector<Node*> below = UniGOFunc::getAllChildren(node());
    childs_.assign(below.begin(), below.end());
    // The record must be taken before `updateJointLitmit` runs. It shifts the limits by the
    // segment's angle itself, and would shift them twice if the hinges already held the shifted
    // values.
    aspects_["normal"] = JointUtility::getAllJoint(below, colliderName);
    for (Node* segment : getAllChildByName(below, colliderName, true)) addCapsuleCollider(*segment);
    ignoreAllCollider(parts<Collider>());
    updateJointLitmit();
}

void StickmanStartGenerator::updateJointLitmit() {
    // The flag is set and its old value tested in one step, because a second pass would add the
    // shift again.
    if (std::exchange(limitUpdated_, true)) return;
    for (HingeJoint* hinge : parts<HingeJoint>()) {
        const JointUtility::StickmanJoint shifted(*hinge, colliderName);
        hinge->limits = {shifted.limitMin, shifted.limitMax};
    }
}

void StickmanStartGenerator::enableJoints(bool enable) {
    for (RigidBody* body : parts<RigidBody>()) {
        // Enabling unfreezes the body and switches its joint on; disabling does both in reverse,
        // so a posed figure is neither moved by forces nor held by its joints.
        body->freezeAll(!enable);
        if (auto* joint = body->find<Joint>()) joint->setEnabled(enable);
    }
}

void StickmanStartGenerator::beStatic(bool isStatic) {
    // The tree is searched afresh here, so bodies attached after creation, such as those of a new
    // weapon, change type too.
    for (RigidBody* body : node().findAllBelow<RigidBody>(Search::IncludeInactive)) {
        body->type = isStatic ? BodyType::Static : BodyType::Dynamic;
    }
}

void StickmanStartGenerator::resetHingeJoint2D() {
    constexpr float kUnbreakable = std::numeric_limits<float>::max();
    for (HingeJoint* old : node().findAllBelow<HingeJoint>()) {
        // A removed hinge can still turn up in the search, marked as doomed. Copying it would
        // leave two live hinges where there was one.
        if (old->isDoomed()) continue;
        HingeJoint& hinge = UniGOFunc::CopyComponent(*old, old->node());
        hinge.setEnabled(true);
        // The copied anchor is to be kept, not worked out again from the present positions.
        hinge.autoConfigureConnectedAnchor = false;
        if (node().scale().x < 0) hinge.limits = hinge.limits.mirrored();
        // An infinite force or torque becomes the largest float, and smaller values pass
        // unchanged.
        hinge.breakForce = std::min(hinge.breakForce, kUnbreakable);
        hinge.breakTorque = std::min(hinge.breakTorque, kUnbreakable);
        // Switched off at once, so that the old hinge does not act beside its copy until it is
        // gone.
        old->setEnabled(false);
        old->remove();
    }
}

void StickmanStartGenerator::freeze() {
    for (HingeJoint* hinge : parts<HingeJoint>()) hinge->limits = {};
}

void StickmanStartGenerator::addAspect(const std::string& name, Aspect aspect) {
    // A name already in use keeps its first aspect, and the new one is dropped with a report.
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
