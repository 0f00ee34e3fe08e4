#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Text;

/// The end of a weapon's trial: it offers that weapon.
class TrialGameCompleteController : public Component {
public:
    Ref<Text> price;
    /// An inactive preview for each weapon of the catalogue.
    std::vector<Ref<Node>> weaponsAnimation;

    void show();
    /// Leads into a single-player match, unless coins are lacking.
    void buy();
    void close();
};
