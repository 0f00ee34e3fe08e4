#pragma once

#include "engine/scene/Component.h"

class ItemPanelController;

/// Shows and hides the item panel, and remembers which from one battle to the next.
class ItemPanelButton : public Component {
public:
    static constexpr char panelKey[] = "panel";

    Ref<ItemPanelController> panel;
    /// The panel's anchored positions at the two ends of its slide.
    Vec2 shownPosition;
    Vec2 hiddenPosition;

    void switchPanel() { isShow() ? hidePanel() : showPanel(); }
    void showPanel();
    void hidePanel() { setShow(false); }

    /// The same without the slide, as a battle begins.
    void initShowPanel();
    void initHidePanel();

private:
    void firstFrame() override { isShow() ? initShowPanel() : initHidePanel(); }

    static bool isShow();
    /// Slides the panel, and stores the choice.
    void setShow(bool show);
};
