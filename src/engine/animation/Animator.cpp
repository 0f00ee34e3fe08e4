#include "engine/animation/Animator.h"

Animator::Animator(SharedClip clip, TimeBase timeBase) : timeBase(timeBase), defaultClip("Default") {
    addClip(defaultClip, std::move(clip));
}

void Animator::whenEnabled() {
    awaitsFirstPose_ = true;
    playDefault();
}

// Added to a live node, it was enabled before it could be given a default clip.
void Animator::firstFrame() {
    if (!hadDefault_) playDefault();
}

void Animator::animate() {
    awaitsFirstPose_ = false;
    advance(node(), gameTime().delta(timeBase));
}

// Enabled too late in the frame to be animated, it must still not be drawn unposed.
void Animator::arrange() {
    if (std::exchange(awaitsFirstPose_, false)) sample();
}

void Animator::playDefault() {
    hadDefault_ = findState(defaultClip) != nullptr;
    if (!isPlaying()) crossFade(defaultClip, 0);
}
