#pragma once

#include "engine/scene/Component.h"

/// Marks a text or an image that keeps its own `takesTouches` when a continue offer switches all the others.
class ChangeExclude : public Component {};
