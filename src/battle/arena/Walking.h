#pragma once

class StickmanUpdater;

/// Fighters that travel back and forth, each with the perch that it stands on.
namespace walking {

constexpr float kSpeed = 120;

/// The node beside a holder whose children are the points of its path.
constexpr char kPathName[] = "StickmanMovePoint";

/// Moves the path to the holder's x and sends the holder along it until its fighter dies. Done to the holder
/// of a template, it makes every later clone walk. One that walks already is left alone.
void start(StickmanUpdater& holder, float speed = kSpeed);

}  // namespace walking
