#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class CharacterViewController;
class ScrollCharacterItemController;
class ScrollView;
class TweenAction;

/// Remembers which card was centred last.
struct SelectCharacterPriceViewController : Component {
    int LastArmorID = -1;

    void SetView(int ArmorID) { LastArmorID = ArmorID; }
};

/// The strip of character cards, on the node of its scroll view. The card nearest the centre mark is the one
/// under consideration, and glides onto the mark once a released strip has slowed down.
class SelectCharacterScrollController : public Component, public PointerListener {
public:
    /// In units a second.
    float StopVelocity = 0;
    /// In catalogue order.
    std::vector<Ref<ScrollCharacterItemController>> Characters;
    Ref<Node> CenterPosition;
    Ref<ScrollView> ScrollPanel;
    Ref<CharacterViewController> CharacterView;
    Ref<SelectCharacterPriceViewController> PriceView;

    /// The earlier card of two that are equally near.
    int GetMostCenter() const;
    /// Moves the cards, not the scroll view's content.
    void SetCenter(int ItemID, float Duration);
    /// Glides to the card that many places further on.
    void step(int places);
    /// Settles on the nearest card, so that it is still the centred one when a video is over.
    void stop() { step(0); }
    /// Brings the cards' marks and the detail view into line with the strip.
    void UpdateCenterView();

    void OnBeginDrag();
    void OnEndDrag();

private:
    void firstFrame() override;
    void dragBegan(const Pointer&) override { OnBeginDrag(); }
    void dragEnded(const Pointer&) override { OnEndDrag(); }
    void wheelTurned(float) override { OnEndDrag(); }

    float distanceToCenter(const ScrollCharacterItemController& card) const;
    void moveCards(float distance) const;
    void stopSettling();
    Routine snapWhenSlow();

    Ref<TweenAction> ToCenterAction_;
    TaskId runningWait_ = 0;
};
