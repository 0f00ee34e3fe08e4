#pragma once

#include "core/scene/Popup.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

class VideoRewardItemContentController : public Component {
public:
    Ref<Text> number;
    Ref<Image> icon;

    void setValue(int amount, Sprite sprite) {
        number->text = std::to_string(amount);
        icon->sprite = sprite;
    }
};

class VideoRewardCoinContentController : public Component {
public:
    Ref<Text> coin;

    void setValue(int amount) { coin->text = std::to_string(amount); }
};

/// The popup that follows the video of a battle's video pickup: some coins, and two kinds of item that the
/// player is short of. Its node has a `Popup`.
class VideoRewardController : public Component {
public:
    struct ItemInfo {
        /// "health", "super damage" or "shield"; anything else is freeze.
        std::string name;
        Sprite sprite;
        /// A random key to shuffle by.
        int subID = 0;
        /// The amount on offer.
        int collectNumber = 0;
        /// The amount held when the offer was drawn.
        int paramCurrentItemNumber = 0;

        void updateCurrentItemNumber();
        void addItem() const;
    };

    static constexpr char kTemplate[] = "VideoReward";

    /// That of this scene, once it has shown a bonus.
    static inline Ref<VideoRewardController> instance;

    Ref<VideoRewardItemContentController> item1, item2;
    Ref<VideoRewardCoinContentController> coinItem;
    /// The kinds that can be offered: at least two.
    std::vector<ItemInfo> itemsInfo;
    Event<> onGranted;

    /// What is on offer; nothing once it is collected.
    std::vector<ItemInfo> items;
    int numberOfCoin = 0;

    /// Plays a video, and shows the bonus if it is watched to its end.
    static void potentialVideoReward();
    static void showVideoReward();
    static VideoRewardController& newVideoRewardView();
    /// Random shares that add up to 1.
    static std::vector<float> randomValue(int length);

    /// Draws a new offer.
    void UpdateContent();
    void collectButton();

private:
    void whenCreated() override { instance = this; }

    std::vector<ItemInfo> drawKinds();
};
