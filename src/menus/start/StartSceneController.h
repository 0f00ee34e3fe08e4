#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

class ShopCoinController;
class Text;

/// The hub that the game opens with and every path returns to. It brings up what lives for the whole run,
/// opens the popup that is due, and answers the main buttons. The back key quits, whatever is open.
class StartSceneController : public Component {
public:
    /// Have the next start scene open the shop, at its weapons or at its characters. For the end of a trial.
    static inline PerRun<bool> showShopWeapon = false;
    static inline PerRun<bool> showShopArmor = false;
    /// The real time of the latest attempt at a notification, in whichever menu. It starts far enough back
    /// for the first menu of a run to make one.
    static inline PerRun<double> lastNotificationTime = -60;

    /// Shows the best score.
    Ref<Text> score;
    /// The shop that opens after a trial; made on first need.
    Ref<ShopCoinController> shopCoin;

    void playButton();
    void twoPlayerButton();
    void onlinePlayButton();
    void rateButton();
    void moreGameButton();
    void rankButton();
    void shopCoinButton();
    void spinButton();

private:
    void whenCreated() override;
    void firstFrame() override;

    void openShopAfterTrial();
};
