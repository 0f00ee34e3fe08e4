#pragma once

#include "engine/scene/Component.h"

class StateAnimator;
class Text;

/// One card of the selection's strip: that of the character whose index is its place among its siblings.
class ScrollCharacterItemController : public Component {
public:
    /// The holder of the avatar.
    Ref<Node> icon;
    Ref<Text> CharacterName;
    Ref<Node> playerLeftMark;
    Ref<Node> playerRightMark;
    Ref<Node> LockTransform;
    /// Its flag "selected" shows the card as the centred one.
    Ref<StateAnimator> anim;

    void UpdateUI();
    void Active(bool centred);
    void ActivePlayer1(bool chosen) { playerLeftMark->setActive(chosen); }
    void ActivePlayer2(bool chosen) { playerRightMark->setActive(chosen); }

private:
    void whenCreated() override;
    void firstFrame() override;

    int ArmorID() const { return node().siblingIndex(); }
};
