#pragma once

#include "engine/audio/AudioSource.h"

/// A fighter's health, with its heartbeat and its bar: the child "Top" is scaled along x to what is left.
class HealthController : public Component {
public:
    /// The health now, and full health.
    using HealthChange = Event<float, float>;

    /// The sounds of a pounding heart, and of a racing one.
    static constexpr char lowHealth50[] = "tim dap 50";
    static constexpr char lowHealth25[] = "tim dap 25";

    float maximumHealth = 100;
    /// Full at creation.
    float currentHealth = 0;
    /// Whether the heart is heard at low health.
    bool lowHealthAlert = false;
    /// The health has reached 0, where it stays.
    bool haveDied = false;
    /// The bar's fill, the child "Top", found at creation.
    Ref<Node> healthTop;

    HealthChange onHealthChange;
    /// Raised once, after the change that empties the bar.
    Event<> onDie;

    float fraction() const { return maximumHealth > 0 ? currentHealth / maximumHealth : 0; }

    /// A negative value is damage.
    void addHealth(float value);
    /// Also fills the health.
    void setMaximumHealth(float maximum);
    void updateUI();
    void UpdateHealthSound();

private:
    void whenCreated() override;

    Ref<AudioSource> heartbeat_;
};
