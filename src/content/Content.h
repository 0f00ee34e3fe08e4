#pragma once

/// Registers every scene, template and data asset under its name. Nothing is built until it is asked for.
void registerContent();
