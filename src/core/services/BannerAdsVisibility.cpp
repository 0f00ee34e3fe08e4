/*
 * Requests the banner's visibility once, however often `Init` is called, and passes each answer
 * on.
 */
#include "core/services/BannerAdsVisibility.h"

#include <utility>

#include "core/services/GlobalFunction.h"

void BannerAdsVisibility::Init() {
    if (std::exchange<bool>(Initialized, true)) return;
    GlobalFunction::RequestBannerAdsVisibility(OnBannerAdsVisibilityChangeListener);
}

void BannerAdsVisibility::OnBannerAdsVisibilityChangeListener(bool visible) {
    // Stored first, so handlers of the event can read the new value.
    AdsVisible = visible;
    OnBannerAdsVisibilityChange(visible);
}
