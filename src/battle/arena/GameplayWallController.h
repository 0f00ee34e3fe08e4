#pragma once

#include "core/ui/layout/RectTransformResizeByAds.h"

/// Keeps a wall's top edge at its upper anchor, inside the panel that makes room for a banner.
class GameplayWallController : public Component {
private:
    void firstFrame() override {
        auto* panel = node().findAbove<RectTransformResizeByAds>();
        if (!panel) return;
        reachTop();
        panel->OnDimensionChange.add(*this, &GameplayWallController::reachTop);
    }

    void reachTop() { node().setOffsets(node().offsetMin(), {node().offsetMax().x, 0}); }
};
