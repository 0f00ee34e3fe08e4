#pragma once

#include "core/catalogue/CharacterUnlock.h"
#include "menus/offers/CharacterOffer.h"

/// The game overs since a character was last offered.
struct BuyArmorNotificationPref {
    static constexpr char ArmorNotificationCountKey[] = "ArmorNotificationCount";

    static GameIntegerPreference count() { return {ArmorNotificationCountKey, 0}; }
    static int GetArmorNotificationCount() { return count().getValue(); }
    static void SetArmorNotificationCount(int Number) { count().setValue(Number); }
};

/// The popup that offers a character for coins, diamonds or videos. One that is taken is equipped.
class BuyArmorNotificationController : public CharacterOffer {
public:
    static constexpr char kTemplate[] = "Buy Armor Notification";
    static constexpr int ShowNotificationCount = 5;

    /// Counts a game over, and after enough of them offers the dearest character that the coins would buy.
    static void ShowEnoughCoinNotification();
    static bool IsEnoughCoinNotificationAvailable();

    /// Offers any character that the player lacks.
    static void ShowNotification();
    static int GetNotificationLength() { return lockedCount(); }
    static bool IsNotificationAvailable() { return lockedCount() > 0; }

    Ref<Text> TitleDescription;
    Ref<Node> CoinButton, DiamondButton, VideoAdsButton;
    /// Stands in for the video button of a character that videos do not unlock.
    Ref<Node> noVideos;
    Ref<Text> CoinText, DiamondText, VideoAdsText;
    /// The character is taken, and further presses are ignored.
    bool BuyCompleted = false;

    void BuyCoin();
    void BuyDiamond();
    void BuyVideoAds();

private:
    static void offer(const ShopArmorList::Armor* armor);

    void firstFrame() override;
    void showPrices() const;
    void BuyComplete();
};

/// Lets the start of its scene count towards the offer of a character that the coins would buy.
class BuyArmorNotificationShow : public Component {
    void firstFrame() override { BuyArmorNotificationController::ShowEnoughCoinNotification(); }
};
