/*
 * Zeroes the upper offset at the first frame and at each banner report, keeps the other three
 * offsets, then raises the event.
 */
#include "core/ui/layout/RectTransformResizeByAds.h"

#include "core/services/BannerAdsVisibility.h"

void RectTransformResizeByAds::firstFrame() {
    takeFullHeight();
    BannerAdsVisibility::OnBannerAdsVisibilityChange.add(*this, &RectTransformResizeByAds::takeFullHeight);
}

void RectTransformResizeByAds::takeFullHeight() {
    isAdsShowing = false;
    node().setOffsets(node().offsetMin(), {node().offsetMax().x, 0});
    OnDimensionChange();
}
