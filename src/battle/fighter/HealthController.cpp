/*
 * Keeps health between 0 and the maximum, and passes each change on to the bar, then the
 * heartbeat, then the listeners. Death is final: once haveDied is set, addHealth ignores damage
 * and healing alike. The flag is set before any event is raised, so a listener that calls
 * addHealth again during a death returns at once.
 */
#include "battle/fighter/HealthController.h"

namespace {

/// Below these fractions of full health the heart pounds, and then races.
constexpr float kHurt = 0.55f;
constexpr float kDying = 0.25f;

// Both limits belong to the calmer side: 0.25 still gives the pounding heart, 0.55 gives silence,
// and so does 0, so the beat ends with death.
AudioClip heartbeatAt(float fraction) {
    if (fraction <= 0 || fraction >= kHurt) return {};
    return fraction < kDying ? HealthController::lowHealth25 : HealthController::lowHealth50;
}

}  // namespace

void HealthController::whenCreated() {
    heartbeat_ = node().add<AudioSource>();
    heartbeat_->loop = true;
    heartbeat_->playOnCreate = true;  // It beats on when a hidden fighter comes back.
    healthTop = node().child("Top");
    setMaximumHealth(maximumHealth);
}

void HealthController::addHealth(float value) {
    if (haveDied) return;
    currentHealth = std::clamp(currentHealth + value, 0.f, maximumHealth);
    const bool lethal = haveDied = currentHealth <= 0;
    updateUI();
    UpdateHealthSound();
    onHealthChange(currentHealth, maximumHealth);
    if (!lethal) return;
    onDie();
    onDie.clear();
}

void HealthController::setMaximumHealth(float maximum) {
    currentHealth = maximumHealth = maximum;
    updateUI();
}

void HealthController::updateUI() {
    if (healthTop) healthTop->setScale({fraction(), 1});
}

void HealthController::UpdateHealthSound() {
    if (!lowHealthAlert || !heartbeat_) return;
    const AudioClip beat = heartbeatAt(fraction());
    // Without this, each change of health within one band would start the beat afresh.
    if (heartbeat_->clip == beat) return;
    heartbeat_->stop();
    heartbeat_->clip = beat;
    if (beat) heartbeat_->play();
}
