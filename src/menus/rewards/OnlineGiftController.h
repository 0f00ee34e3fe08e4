#pragma once

#include "core/scene/Popup.h"

class OnlineGiftItemController;

/// The popup of the timed gifts. After each collect it offers the next gift at once for a video.
class OnlineGiftController : public Component {
public:
    static constexpr char kTemplate[] = "Online Gift";

    Ref<Popup> popup;
    /// In the order of the gifts.
    std::vector<Ref<OnlineGiftItemController>> items;
    Ref<Node> collectButton;
    Ref<Node> freeCollectButton;

    /// Makes the popup once for each scene.
    static void show();

    void UpdateUI() { refresh(false); }
    void CollectButton();
    void FreeCollectButton();

private:
    /// With `freeButton` the video takes the place of the collect button, until the next refresh.
    void refresh(bool freeButton);
    void refreshCell(int index);
    void collectNext();

    static inline Ref<OnlineGiftController> onlineGiftController;
};
