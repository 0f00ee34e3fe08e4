/*
 * Times the physics of one duel frame under different loads. Static rigs, arrows and ragdolls are
 * built once before the loop; each iteration then turns the rigs' root bones and steps the world
 * twice, so the ragdolls carry their state from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kBones = 14;
constexpr int kBonesToALimb = 4;
constexpr int kRigLayer = 8;

/// Limbs of hinged capsules that spread from one bone.
std::vector<RigidBody*> addRig(Vec2 position, BodyType type) {
    Node& rig = world().addNode("Rig").at(position);
    rig.layer = kRigLayer;
    std::vector<RigidBody*> bones;
    for (int i = 0; i < kBones; ++i) {
        // Bones 1, 5, 9 and 13 hang from bone 0 and the others from the bone before them, which
        // gives three limbs of four bones and one of a single bone.
        RigidBody* parent = i == 0 ? nullptr : i % kBonesToALimb == 1 ? bones.front() : bones.back();
        Node& bone = (parent ? parent->node().child(0) : rig).addChild("Bone").at({14, 0});
        // The limbs fan out from bone 0 at 20, 100, 180 and 260; the other bones turn by 10.
        bone.setRotation(static_cast<float>(i % kBonesToALimb == 1 ? i * 20 : 10));
        // Added before any child bone, so that child(0) of a parent is its segment, from which the
        // next bone hangs.
        bone.addChild("Segment").add<CapsuleCollider>(Vec2{20, 6}).offset = {7, 0};
        bones.push_back(&bone.add<RigidBody>(type));
        if (!parent) continue;
        auto& hinge = bone.add<HingeJoint>();
        hinge.connectedBody = parent;
        hinge.setEnabled(type == BodyType::Dynamic);
    }
    return bones;
}

/// The two steps of a frame with three swaying rigs, and as many arrows and ragdolls as the arguments say.
void stepADuel(benchmark::State& state) {
    const TemporaryFolder profile;
    const Engine engine({Engine::installedAssetFolder(), profile.path()});
    physics().setLayersCollide(kRigLayer, kRigLayer, false);
    world().addNode("Floor").at({0, -200}).add<BoxCollider>(Vec2{2000, 20});
    std::vector<Node*> swaying;
    for (const float x : {-270.f, 180.f, 330.f})
        swaying.push_back(&addRig({x, 0}, BodyType::Static).front()->node());
    for (int i = 0; i < state.range(0); ++i) {
        Node& arrow = world().addNode("Arrow").at({static_cast<float>(i) * 60, 150});
        arrow.add<BoxCollider>(Vec2{44, 2});
        auto& body = arrow.add<RigidBody>();
        body.bullet = true;
        body.gravityScale = 0;
    }
    for (int i = 0; i < state.range(1); ++i) addRig({0, -140}, BodyType::Dynamic);

    float time = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Wrapping at a full turn keeps the sine continuous and the float small, however many
        // iterations run.
        time = std::fmod(time + 0.05f, 2 * kPi);
        for (Node* root : swaying) root->setRotation(10 * std::sin(time));
        physics().step();
        physics().step();
    }
}
BENCHMARK(stepADuel)
    ->ArgNames({"arrows", "ragdolls"})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
