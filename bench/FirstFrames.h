#pragma once

#include <string>
#include <vector>

/// The benchmarks of the frames that follow a first: one for each scene, each popup, each character and each
/// weapon, named after what they play, so they are registered once the game's content is known.
void registerFirstFrameBenchmarks();

void registerSceneBenchmarks(const std::vector<std::string>& scenes);
void registerPopupBenchmarks();
void registerFighterBenchmarks(const std::vector<std::string>& characters,
                               const std::vector<std::string>& weapons);
