#pragma once

#include <array>

#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"
#include "engine/scene/Component.h"

class AudioSource;
class Image;
class Popup;
class StateAnimator;
class Text;

/// The popup in which one chest is opened: it pays coins and, with luck, a character. The next chest that the
/// player holds follows in a popup of its own.
class OpenChestPopupController : public Component {
public:
    static constexpr char kTemplate[] = "Open Chest Popup";

    static bool IsAvailable() { return ShopChestList::getAvailableChest() != nullptr; }
    /// Without a chest it takes the first that the player holds, if there is one.
    static void OpenChest(const ShopChestList::Chest* chest = nullptr);

    const ShopChestList::Chest* chest = nullptr;
    Ref<Image> chestImage;
    std::vector<Ref<Text>> rewardedCoinTexts;
    std::vector<Ref<Image>> rewardWarriorImages;
    std::vector<Ref<Text>> rewardWarriorNames;
    /// What shows the coins alone, and what shows them with a character.
    std::array<Ref<Node>, 2> rewardedTransforms;
    Ref<Node> OpenButtonTransform;
    Ref<::AudioSource> AudioSource;
    /// Its trigger "Open" plays the opening.
    Ref<StateAnimator> anim;
    Ref<Popup> popup;

    /// Pays once, and only while such a chest is held.
    void OpenButton();
    void CloseButton();
    /// For the moment of the opening at which the lid lifts.
    void OpenChestImage();
    /// For the end of the closing animation.
    void ChestFullyClosed();
    void RewardedSound();

private:
    void whenCreated() override;
    void firstFrame() override;
    void whenAppQuits() override { volumeDown_ = false; }
    void whenDestroyed() override { setVolumeDown(false); }

    /// Null when the chest holds none.
    const ShopArmorList::Armor* drawCharacter() const;
    void award(const ShopArmorList::Armor& armor) const;
    void setVolumeDown(bool down);

    bool opened_ = false;
    bool volumeDown_ = false;
};
