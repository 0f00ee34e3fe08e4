#pragma once

#include "core/util/StopTimeRegister.h"

/// Stops time for as long as the pause menu shows.
class PauseMenuController : public StopTimeRegister {};
