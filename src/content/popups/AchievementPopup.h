#pragma once

#include "content/kit/Widget.h"
#include "engine/ui/Button.h"

/// Makes a button of any look open that popup, and gives it a badge that shows while a reward is waiting.
kit::Widget<Button> opensAchievements(kit::Widget<Button> button);
