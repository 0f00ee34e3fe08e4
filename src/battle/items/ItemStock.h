#pragma once

#include <string_view>

/// How many the player holds of the item kind "health", "superdamage", "shield" or "freeze", in any letter
/// case. Of any other kind, none.
int itemStock(std::string_view type);
