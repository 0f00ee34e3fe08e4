#pragma once

// The widgets from which every screen is made. docs/CONTENT.md shows how.

#include "content/kit/Buttons.h"
#include "content/kit/Counters.h"
#include "content/kit/Labels.h"
#include "content/kit/Lists.h"
#include "content/kit/Motion.h"
#include "content/kit/Popups.h"
#include "content/kit/Stage.h"
#include "content/kit/Surfaces.h"
