#pragma once

#include "core/scene/Popup.h"
#include "engine/draw/Text.h"

class OnlineSelectModeController;

/// Says how many coins a stake needs.
class OnlineSelectBetNotEnoughCoinController : public Component {
public:
    static constexpr int kSingle = 0;
    static constexpr int kAllIn = 1;

    Ref<Text> Description;
    Ref<Popup> popup;

    void show(int index);
};

/// The choice of the stake, which starts the search. The coins are taken only when a competitor is found.
class OnlineSelectBetController : public Component {
public:
    Ref<OnlineSelectModeController> selectMode;
    Ref<OnlineSelectBetNotEnoughCoinController> notEnoughCoinPopup;

    void show() { node().setActive(true); }

    void singleButton();
    void allinButton();
    void backButton();
    /// Searches with the mode and the stake as they stand.
    void goLoading();

private:
    void playFor(std::int64_t stake);
};
