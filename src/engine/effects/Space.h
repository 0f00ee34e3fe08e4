#pragma once

/// What an effect's points are measured in: those in the world stay behind when the node moves.
enum class Space { World, Local };
