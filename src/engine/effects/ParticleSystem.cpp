/*
 * Runs an emitter whose changing state all sits in `run_`. Each `lateUpdate` emits new particles,
 * moves all of them and then removes the expired ones; `draw` only reads the result. Emission adds
 * bursts, found by their time, to a steady rate, and both go through `spawn`, which keeps to the
 * limit. World particles are converted once, at birth, while local ones are carried along by the
 * node's transform as they are drawn.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Painter.h"

namespace {

float drawFrom(ParticleSystem::Range range) {
    return cosmeticRng().real(range.min, range.max);
}

float drawAround(float middle, float width) {
    return cosmeticRng().real(middle - width / 2, middle + width / 2);
}

template <class T>
T pickOrDefault(const std::vector<T>& choices) {
    return choices.empty() ? T{} : cosmeticRng().pick(choices);
}

/// The sprite's bounds, scaled so that the longer side is 1.
Rect unitBounds(const Sprite& sprite) {
    if (!sprite) return Rect::around({}, {1, 1});
    const Rect bounds = sprite.bounds();
    const float side = std::max(bounds.width(), bounds.height());
    // A sprite of 40 by 20 becomes 1 by 0.5, so scaling by a particle's size sets its longer side.
    return {bounds.min / side, bounds.max / side};
}

}  // namespace

void ParticleSystem::play() {
    for (ParticleSystem* system : node().findAllBelow<ParticleSystem>()) {
        if (system->isEmitting()) continue;
        system->run_.emitting = true;
        system->run_.time = 0;
        // Forgets the old place, or the first particles would be strewn along the way from where
        // the emission last ran.
        system->run_.lastOrigin.reset();
    }
}

void ParticleSystem::stop() {
    // Storing false, rather than clearing the value, also keeps `playOnStart` from starting it.
    for (ParticleSystem* system : node().findAllBelow<ParticleSystem>()) system->run_.emitting = false;
}

bool ParticleSystem::isAlive() const {
    return std::ranges::any_of(node().findAllBelow<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->isLive() && (system->isEmitting() || system->particleCount() > 0);
    });
}

Rect ParticleSystem::particleBounds() const {
    if (run_.particles.empty()) return {};
    // Starts from a particle, since an empty box would wrongly take in the origin.
    Rect bounds{run_.particles.front().position, run_.particles.front().position};
    for (const Particle& particle : run_.particles) {
        for (int axis : {0, 1}) {
            bounds.min[axis] = std::min(bounds.min[axis], particle.position[axis]);
            bounds.max[axis] = std::max(bounds.max[axis], particle.position[axis]);
        }
    }
    return bounds;
}

void ParticleSystem::draw(Painter& painter) const {
    if (painter.isRehearsing()) return rehearse(painter);
    const Affine nodeSpace = painter.transform;
    // World particles already hold world positions, so the node's transform must not be applied to
    // them again.
    const Affine particleSpace = space == Space::World ? painter.view : nodeSpace;
    for (const Particle& particle : run_.particles) {
        const float life = particle.age / particle.lifetime;
        const float side = particle.size * sizeOverLife.evaluate(life);
        const float angle = particle.rotation + (alignToVelocity ? particle.velocity.angle() : 0);
        painter.transform = particleSpace * Affine::placing(particle.position, angle, {side, side});
        painter.sprite(particle.sprite, unitBounds(particle.sprite),
                       color * particle.tint * colorOverLife.evaluate(life));
    }
    painter.transform = nodeSpace;
}

void ParticleSystem::rehearse(Painter& painter) const {
    const Affine nodeSpace = painter.transform;
    const bool inWorld = space == Space::World;
    const Affine origin = inWorld ? painter.view * Affine::placing(node().worldPosition()) : nodeSpace;
    // The node's scale is applied by hand in world space, as `newParticle` does; in local space
    // the transform already contains it.
    const float scale = sizeOverLife.evaluate(0) * (inWorld ? std::abs(node().worldScale().y) : 1);
    const float largest = size.max * scale;
    for (const Sprite& sprite : sprites) {
        for (float side = size.min * scale;; side = std::min(side * Atlas::kSizeStep, largest)) {
            painter.transform = origin * Affine::placing({}, 0, {side, side});
            painter.sprite(sprite, unitBounds(sprite), color);
            if (side >= largest) break;
        }
    }
    painter.transform = nodeSpace;
}

void ParticleSystem::whenDisabled() {
    // This also unsets `emitting`, so `playOnStart` decides again once it is enabled.
    run_ = Run{};
}

void ParticleSystem::lateUpdate() {
    const float seconds = gameTime().delta(timeBase);
    if (seconds == 0) return;
    if (isEmitting()) emit(seconds);
    for (Particle& particle : run_.particles) move(particle, seconds);
    // Comes after the move, so a particle that outlives its time within its first frame is never
    // drawn, and `age / lifetime` stays below 1 in `draw`.
    std::erase_if(run_.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    // Dividing keeps the factor positive in long frames: a drag of 10 over 0.2 seconds leaves a
    // third of the speed, where 1 - 10 * 0.2 would reverse it.
    particle.velocity *= 1 / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

void ParticleSystem::emit(float seconds) {
    const Vec2 origin = node().worldPosition();
    // Points from the node's place now back to its last one, and is zero in the first frame of a
    // run.
    const Vec2 lag = std::exchange(run_.lastOrigin, origin).value_or(origin) - origin;
    const float from = run_.time;
    run_.time += seconds;
    emitBursts(from, run_.time);

    // Without looping, only the part of the frame before `duration` counts. The fraction is
    // carried over: at a rate of 30 and 60 frames a second, 0.5 is owed per frame, so one particle
    // comes every second frame.
    run_.owed += rate * (looping ? seconds : std::clamp(duration - from, 0.f, seconds));
    const float whole = std::floor(run_.owed);
    run_.owed -= whole;
    spawn(static_cast<int>(whole), space == Space::World ? lag : Vec2{});

    if (run_.time <= duration) return;
    if (looping && duration > 0) {
        run_.time = std::fmod(run_.time, duration);
        // The time past the end belongs to the next round: at 1.25 of a `duration` of 1, the time
        // becomes 0.25 and bursts from 0 up to there come now.
        emitBursts(0, run_.time);
    }
    run_.emitting = looping;
}

void ParticleSystem::emitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border of two frames comes
        // once.
        if (burst.time >= from && burst.time < to) spawn(burst.count, {});
    }
}

void ParticleSystem::spawn(int count, Vec2 lag) {
    // The count is negative if `maxParticles` was lowered below what lives; the loop then does
    // nothing.
    count = std::min(count, maxParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        Particle particle = newParticle();
        // Four particles start at 0, 1/4, 1/2 and 3/4 of the way back, so a fast node leaves an
        // even row instead of clumps.
        particle.position += lag * (static_cast<float>(i) / static_cast<float>(count));
        run_.particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    // A `direction` of 90 with a `spread` of 30 gives headings from 75 to 105 degrees.
    const Vec2 heading = Vec2::fromAngle(drawAround(direction, spread));
    Particle particle{.position = {drawAround(0, area.x), drawAround(0, area.y)},
                      .velocity = heading * drawFrom(speed),
                      .rotation = drawFrom(rotation),
                      .spin = drawFrom(spin),
                      .size = drawFrom(size),
                      .lifetime = drawFrom(lifetime),
                      .sprite = pickOrDefault(sprites),
                      .tint = pickOrDefault(tints)};
    if (space == Space::World) {
        particle.position = node().toWorld(particle.position);
        particle.velocity = node().toWorldVector(particle.velocity);
        particle.size *= std::abs(node().worldScale().y);
    }
    return particle;
}
