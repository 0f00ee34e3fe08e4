#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace scenes {
constexpr char kCountdown[] = "Countdown";
constexpr char kSurvival[] = "Survival";
}  // namespace scenes

/// An item effect, by the code under which the server knows it.
enum class OnlineItemType : std::uint8_t { health = 0, superArrow = 1, shield = 2, freeze = 3 };

/// What the battle asks of online play, which lies above it and implements it. Reach it through
/// `OnlineMatchLink::provided()`, which is null in a program without online play.
class OnlineMatchLink : public Service<OnlineMatchLink> {
public:
    virtual ~OnlineMatchLink() = default;

    /// In a countdown or survival match, an item has taken effect and left its user with that fraction of
    /// full health.
    virtual void playerItem(OnlineItemType item, float health) = 0;
};
