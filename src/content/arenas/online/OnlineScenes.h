#pragma once

/// The battles of online play: the practice during a search, and the two matches.
void registerOnlineScenes();
