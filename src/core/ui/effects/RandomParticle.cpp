/*
 * Repeats a burst at random intervals through one endless routine, started at the first frame and
 * again on each later enabling. Each burst is a short-lived copy of a randomly picked particle
 * system below the node, with a sound.
 */
#include "core/ui/effects/RandomParticle.h"

#include "engine/base/Random.h"

namespace {

constexpr const char* kFireSound = "FireWork";
constexpr float kBurstLifetime = 2;

}  // namespace

void RandomParticle::generateParticle() {
    if (particles_.empty()) return reportFault("No particle system to burst below {}", node().path());
    Node& burst = instantiate(cosmeticRng().pick(particles_)->node(), node());
    const Rect area = node().rect();
    // One random number serves both axes, which keeps bursts on the diagonal: 0.25 in a rectangle
    // from (0, 0) to (200, 100) gives (50, 25).
    burst.setPosition(mix(area.min, area.max, cosmeticRng().real(0, 1)));
    burst.setActive(true);
    burst.destroy(kBurstLifetime);
    audioSource_->playOneShot(fireSound_);
}

// Deactivating the node ended the bursts; shown again, it takes them up again.
void RandomParticle::whenEnabled() {
    // There is no audio source until the first frame, which starts the bursts itself once the list
    // is filled.
    if (audioSource_) startBursts();
}

void RandomParticle::firstFrame() {
    if (AudioClip::exists(kFireSound)) fireSound_ = kFireSound;
    audioSource_ = node().add<AudioSource>();
    const auto systems = node().findAllBelow<ParticleSystem>(Search::IncludeInactive);
    // Collected once, before any burst exists, so the copies placed under this node never become
    // templates themselves.
    particles_.assign(systems.begin(), systems.end());
    startBursts();
}

void RandomParticle::startBursts() {
    stopRoutines();
    start(generateParticle(cosmeticRng().real(0, periodMax)));
}

Routine RandomParticle::generateParticle(float delay) {
    for (;; delay = cosmeticRng().real(periodMin, periodMax)) {
        co_await seconds(delay);
        generateParticle();
    }
}
