#pragma once

/// The scene "Select Play Mode", and the popups of online play that other scenes open.
void registerLobby();
