#pragma once

#include <functional>

#include "engine/scene/Component.h"

class OpacityGroup;
class Text;

/// One gift's cell in the popup of timed gifts.
class OnlineGiftItemController : public Component {
public:
    Ref<Text> time;
    Ref<Node> tick;
    Ref<OpacityGroup> canvasGroup;
    Event<> onGranted;

    void setRewarded();
    /// Dims it, on top of any of the other states.
    void setDisable();
    /// Shows the whole wait of that gift, standing still.
    void setUnCountdown(int itemID);
    /// Counts real seconds down.
    void setCountdown(float duration, std::function<void()> onCompleted);

private:
    void showTime(float seconds);
    void reset(bool ticked);
};
