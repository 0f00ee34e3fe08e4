#pragma once

/// The node tags that have a meaning in battle.
namespace tags {

/// An arrow that touches a collider with this tag can no longer stick in the fighter behind it.
constexpr char kShield[] = "Shield";

}  // namespace tags
