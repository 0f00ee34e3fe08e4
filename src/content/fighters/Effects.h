#pragma once

#include "core/ui/effects/BottleBreakAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"

namespace figure {

constexpr float kFadeSeconds = 0.3f;

/// The templates that fighters spawn: blood, the headshot's caption, healing, the ice and the shield.
void registerEffects();

/// One burst of particles that shrink away at the end of their life.
ParticleSystem& addBurst(Node& node, Sprite sprite, int count);
/// Adds the inactive child "Shards": pieces that fly apart with a sound.
BottleBreakAnimation& addShards(Node& parent, Sprite sprite, AudioClip sound);
/// Adds the inactive child "Explosion": a fireball that is over in a moment, its bang, and smoke that
/// lingers.
Node& addExplosion(Node& parent, float radius);

/// Plays the sound when the node becomes active.
void addSound(Node& node, AudioClip sound);
/// Plays it when the node strikes something: silently at `speeds.x`, and in full from `speeds.y` on.
void addImpactSound(Node& node, AudioClip sound, Vec2 speeds);

/// Fades a node that has `lifetime` seconds left, so that it is unseen by the time it goes.
void fadeAway(Node& node, float lifetime);

}  // namespace figure
