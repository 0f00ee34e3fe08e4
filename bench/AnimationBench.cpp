/*
 * Times one 1/60 s animation update of three rigs together. Each rig is a tree of bones with the
 * same looping clip on three layers, built once before the loop, so an iteration only advances the
 * animators.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kBones = 14;
constexpr int kBonesToALimb = 5;
constexpr int kLayers = 3;

/// A rig whose every bone is turned by a clip on each layer.
Animator& addRig() {
    Node& rig = world().addNode("Rig");
    AnimationClip sway(Wrap::Loop);
    std::string path;
    for (int bone = 0; bone < kBones; ++bone) {
        // Every fifth bone starts a new limb at the rig: bones 0 to 4 nest as Bone0/Bone1 and so
        // on, then bone 5 clears the path, which leaves limbs of 5, 5 and 4 bones.
        if (bone % kBonesToALimb == 0) path.clear();
        const std::string name = "Bone" + std::to_string(bone);
        rig.child(path).addChild(name);
        path += path.empty() ? name : "/" + name;
        sway.rotation(path, {{0, 0}, {0.5f, 30, Ease::InOutSine}, {1, 0, Ease::InOutSine}});
    }
    auto& animator = rig.add<Animator>();
    for (int layer = 0; layer < kLayers; ++layer) {
        auto& state = animator.addClip(std::to_string(layer), sway);
        state.layer = layer;
        state.weight = 0.5f;
        animator.play(std::to_string(layer));
    }
    return animator;
}

void animateThreeRigs(benchmark::State& state) {
    // Declared before the engine, so the folder outlives it.
    const TemporaryFolder profile;
    const Engine engine({Engine::installedAssetFolder(), profile.path()});
    Animator* const animators[] = {&addRig(), &addRig(), &addRig()};
    for ([[maybe_unused]] auto frame : state) {
        for (Animator* animator : animators) animator->advance(animator->node(), 1.f / 60);
    }
}
BENCHMARK(animateThreeRigs)->Unit(benchmark::kMicrosecond);

}  // namespace
