#include "core/ui/layout/RectTransformResizeByAds.h"

void RectTransformResizeByAds::firstFrame() {
    takeFullHeight();
}

void RectTransformResizeByAds::takeFullHeight() {
    isAdsShowing = false;
    node().setOffsets(node().offsetMin(), {node().offsetMax().x, 0});
    OnDimensionChange();
}
