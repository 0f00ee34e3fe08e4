/*
 * Turns the first solid touch into a single blast. A relay added at creation passes trigger
 * entries to `OnBoomCollision()`, which raises `onExplode`, kills whoever is in reach, swaps the
 * visuals and plays a sound chosen by whether anyone died.
 */
#include "battle/weapons/BoomController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/weapons/ArrowController.h"
#include "core/util/TriggerEnterExitCallback2D.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float kVolume = 0.6f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kAftermathSeconds = 1;

}  // namespace

void BoomController::whenCreated() {
    audioSource_ = node().add<AudioSource>();
    audioSource_->volume = kVolume;

    auto& relay = node().add<TriggerEnterExitCallback2D>();
    relay.ignoreTags = ignoreTags;
    relay.onTriggerEnter.add(*this, [this](Node& bomb, Collider& other) { OnBoomCollision(&bomb, &other); });
}

void BoomController::OnBoomCollision(Node*, Collider* coll) {
    // The trigger test comes first, so that a trigger does not use up the one blast. A null
    // collider passes it.
    if ((coll && coll->isTrigger) || std::exchange(exploded, true)) return;
    onExplode();
    const bool killed = calculateExplosion(coll);
    showExplosion();
    audioSource_->playOneShot(killed ? damageExplode : freeExplode);
}

bool BoomController::calculateExplosion(const Collider* coll) {
    if (auto* arrow = coll ? coll->node().findAbove<ArrowController>() : nullptr) arrow->node().destroy();

    // A mirrored node has a negative scale, hence the absolute value: radius 50 at scale -2
    // reaches 100.
    const float radius = affectArea->radius * std::abs(affectArea->node().worldScale().x);
    bool killed = false;
    for (const Collider* caught : physics().overlapCircle(affectArea->worldCenter(), radius)) {
        auto* fighter = caught->node().findAbove<QuiverlingCharacter>();
        // A blast that catches only shielded fighters therefore counts as killing nobody.
        if (!fighter || fighter->shield()) continue;
        fighter->healthChanges.push_back(QuiverlingCharacter::HealthChangeType::boom);
        fighter->die(nullptr, {});
        killed = true;
    }
    return killed;
}

void BoomController::showExplosion() {
    get<Image>().setEnabled(false);
    node().child("Smoke").setActive(false);
    node().child("Image").setActive(true);
    Node& flash = node().child("Exploder");
    flash.setActive(true);
    flash.destroy(kFlashSeconds);
    // The audio source sits on this node, so the node has to outlast the flash for the sound to be
    // heard.
    node().destroy(kAftermathSeconds);
}
