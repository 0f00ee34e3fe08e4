#pragma once

#include "core/ui/wallet/Wallet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class CountdownController;

/// A popup that sells a new fighter, for a price or a video, until its countdown runs out. Each showing ends
/// in exactly one of its two events.
class ContinueOffer : public Component {
public:
    static constexpr float kSecondsToDecide = 10;

    Event<> onBuyComplete;
    Event<> onClose;
    /// On "Panel/Content/Time/Value".
    Ref<CountdownController> counter;

    virtual void startUI();
    /// The countdown waits for the video, and starts over when none can be had.
    void buyByAds();
    void closeMenu();

protected:
    /// After a purchase its node stays active for at most `hideSeconds`, to animate out.
    explicit ContinueOffer(float hideSeconds) : hideSeconds_(hideSeconds) {}

    void buyFor(Currency currency, int price);

private:
    /// Shown, and neither bought nor closed.
    bool isOpen() const { return node().isActive() && !buyCompleted; }
    void buyByAdsComplete();
    void buyByAdsFailed();
    void buyComplete();

    void startCountdown();
    void stopCountdown();
    void raycastTarget(bool enable);

    float hideSeconds_;
    bool buyCompleted = false;
    bool requestingAdvert = false;
};
