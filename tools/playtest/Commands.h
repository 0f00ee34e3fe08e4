#pragma once

#include <string>

class Playtest;

/// Carries out one line of the driver's language (see docs/PLAYTEST.md) and returns its answer, a line of
/// JSON.
std::string runCommand(Playtest& playtest, const std::string& line);
