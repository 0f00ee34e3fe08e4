#pragma once

/// The offline battle scenes, and the templates that they share.
void registerArenas();
