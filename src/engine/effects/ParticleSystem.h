#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/base/Transient.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/effects/Space.h"

/// Emits, moves and draws short-lived sprites. Switching it or its node off clears them.
class ParticleSystem : public Graphic {
public:
    /// Each particle draws its own value: `{20, 60}`, or just `40`.
    struct Range {
        Range(float value) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };
    struct Burst {
        /// Seconds into the emission.
        float time;
        int count;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Sprite sprite) : sprites{sprite} {}

    // When particles come.

    /// Starts by itself each time it is enabled.
    bool playOnStart = true;
    /// Seconds of emission, which start over when `looping`.
    float duration = 1;
    bool looping = false;
    /// Particles a second, besides the bursts.
    float rate = 0;
    std::vector<Burst> bursts;
    /// While this many live, no more come.
    int maxParticles = 256;
    TimeBase timeBase = TimeBase::Scaled;

    // How they start, in the node's space.

    /// The size of the box around the origin in which they appear.
    Vec2 area;
    /// Degrees: the middle of the cone into which they fly, and its whole width.
    float direction = 0;
    float spread = 360;
    Range speed = 0;
    Range lifetime = 1;
    /// Of the sprite's longer side.
    Range size = 8;
    Range rotation = 0;
    /// Degrees a second.
    Range spin = 0;
    /// Each particle picks one of each. Without any it is a square, and white.
    std::vector<Sprite> sprites;
    std::vector<Color> tints;

    // How they go on.

    Space space = Space::World;
    /// Units a second squared, downward in `space`.
    float gravity = 0;
    /// At 1, a second takes away about two thirds of the speed.
    float drag = 0;
    /// Turns the sprite's +x along the flight, on top of its rotation.
    bool alignToVelocity = false;
    /// Factors over the life, from 0 at birth to 1 at death.
    Curve sizeOverLife{{0, 1}};
    Keyframes<Color> colorOverLife{{0, Color{}}};

    // These three take in the systems of its node and of the active nodes below.

    /// Starts the emission, unless it is running.
    void play();
    /// Ends the emission; the particles live out their time.
    void stop();
    /// Emitting, or still holding particles.
    bool isAlive() const;

    bool isEmitting() const { return run_.emitting.value_or(playOnStart); }
    int particleCount() const { return static_cast<int>(run_.particles.size()); }
    /// The box around the particles' centres, in `space`.
    Rect particleBounds() const;

    void draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float lifetime;
        Sprite sprite;
        Color tint;
        float age = 0;
    };
    struct Run {
        std::vector<Particle> particles;
        /// Unset until it is played or stopped.
        std::optional<bool> emitting;
        float time = 0;
        /// The fraction of a particle that `rate` has built up.
        float owed = 0;
        std::optional<Vec2> lastOrigin;
    };

    void whenDisabled() override;
    void lateUpdate() override;

    /// Draws each of its sprites at every size that a particle may be born at, for the pictures that its
    /// particles will show to be made before the first is emitted.
    void rehearse(Painter& painter) const;
    void move(Particle& particle, float seconds) const;
    void emit(float seconds);
    void emitBursts(float from, float to);
    /// `lag` moves it back along the way that the node has come.
    void spawn(int count, Vec2 lag);
    Particle newParticle() const;

    Transient<Run> run_;
};
