#pragma once

#include "engine/scene/Component.h"

// These mark the hints of the three tutorials.

class AimingGuideViewController : public Component {};
class BoomGuideViewController : public Component {};
class SuperDamageGuideViewController : public Component {};
