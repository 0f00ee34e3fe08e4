#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Event.h"

/// Tells the layout panels when a banner advert comes or goes. The built-in services never show one.
class BannerAdsVisibility {
public:
    static inline PerRun<bool> AdsVisible = false;
    /// Raised with the new `AdsVisible`.
    static inline PerRun<Event<bool>> OnBannerAdsVisibilityChange;

    /// Asks, once per run, to be told about banners.
    static void Init();
    static void OnBannerAdsVisibilityChangeListener(bool visible);

private:
    static inline PerRun<bool> Initialized = false;
};
