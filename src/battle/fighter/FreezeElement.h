#pragma once

#include "battle/fighter/FighterOverlay.h"

/// The ice that holds a fighter still for a while.
class FreezeElement : public FighterOverlay {
public:
    static constexpr char kTemplate[] = "freeze";
    static constexpr float kDuration = 3;

    /// Thaws the fighter and removes the ice. Destroying the node instead leaves the fighter frozen.
    void destroy();

private:
    void firstFrame() override;

    bool destroyed_ = false;
};
