#pragma once

#include "engine/scene/Component.h"

/// The panel that holds whatever a banner must not cover. The game shows no banner, so it always reaches up
/// to its upper anchor.
class RectTransformResizeByAds : public Component {
public:
    /// At the first frame, and whenever a banner is reported to have come or gone.
    Event<> OnDimensionChange;
    bool isAdsShowing = false;

private:
    void firstFrame() override;
    void takeFullHeight();
};
