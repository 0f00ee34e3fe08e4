/*
 * Builds the shared sound node on first use; while `instance_` is set, later calls build nothing.
 */
#include "core/scene/SoundController.h"

#include "engine/scene/World.h"

SoundController& SoundController::i() {
    InitSound();
    return *instance_;
}

void SoundController::InitSound() {
    if (instance_) return;
    Node& node = world().addNode("Sound Controller");
    world().keepAcrossScenes(node);
    instance_ = node.add<SoundController>();
    instance_->effectSource = node.add<AudioSource>();
}
