#pragma once

#include "content/kit/Labels.h"

/// The pieces of a tutorial's hint. Each goes on a view that fills the screen.
namespace arena::hint {

/// Darkens what lies beneath, and keeps every touch from it.
void dimmer(Node& view);

/// Puts the words over a button at the bottom of the view, and a hand that taps it.
void tapThis(Node& button, const kit::Words& words);

/// The words, and a hand that keeps showing a pull of that vector for as long as the player does not touch.
void pull(Node& view, const kit::Words& words, Vec2 vector);

/// The same, but once a finger is down the words change, and a ring marks the place to pull it to.
void coachedPull(Node& view, const kit::Words& words, const kit::Words& whilePulling, Vec2 vector);

}  // namespace arena::hint
