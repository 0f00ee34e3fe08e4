#pragma once

#include "core/catalogue/CharacterUnlock.h"
#include "menus/shop/CharacterFacts.h"

class ShopCharacterAnimationImageController;

/// The selection's large view of one character, with the buttons that apply to it. Showing a character that
/// the player owns chooses it.
class CharacterViewController : public Component {
public:
    Ref<Text> title;
    /// The holder of the animated pictures.
    Ref<Node> AnimationImage;
    CharacterFacts facts;
    UnlockButtons unlockButtons;
    Ref<Node> trialButton;
    Ref<Node> playButton;
    /// Raised when one character gives way to another.
    Event<> onChanged;

    /// Does nothing for the character that it shows already.
    void SetView(int ArmorID);
    void UpdateUI(int ArmorID);
    /// Stores it as the choice of whoever is choosing.
    static void equip(int Index);

private:
    void whenCreated() override;

    std::vector<Ref<ShopCharacterAnimationImageController>> CharactersImage_;
    int LastArmorID_ = -1;
};
