#pragma once

#include <string>
#include <vector>

#include "battle/Layers.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/weapons/ArrowController.h"

/// The holder: it stands in a scene where a fighter belongs. When its node is first activated it makes the
/// fighter from a weapon's template, gives it a side and dresses it as a character. From then on it relays
/// what happens to that fighter.
class StickmanUpdater : public Component {
public:
    using InitializedEvent = Event<StickmanUpdater&>;
    /// The health now, full health, and the reason for the change.
    using HealthChange = Event<float, float, QuiverlingCharacter::HealthChangeType>;

    /// The catalogue index of the character of that player in a two-player match.
    static int chosenCharacter(bool leftPlayer);

    /// The weapon's `resourceName`.
    std::string stickmanName;
    /// The side: true is the first, false the second.
    bool normalType = true;
    bool watchRight = true;
    float healthScale = 1;
    /// Seconds from the death until the ragdoll is removed; negative keeps it.
    float onDieDestroyTime = 1;

    /// Dress as the equipped character or, with `useTrialArmor` too, as one that is lent for a trial.
    bool useArmor = false;
    bool useTrialArmor = false;
    /// Dress as the left or the right player of the two-player match, whatever the two above say.
    bool TrialArmorLeft = false;
    bool TrialArmorRight = false;

    // Handed on to the fighter.
    bool dieforCoin = false;
    bool forceUseVideoReward = true;
    bool lowHealthAlert = false;

    /// A node on one of `originLayers` moves to the layer at the same index of its side's list.
    std::vector<int> originLayers{layers::kProp};
    std::vector<int> type1Layers{layers::kStickmanA};
    std::vector<int> type2Layers{layers::kStickmanB};

    Ref<QuiverlingCharacter> stickman;

    /// Raised during the first activation, also when no fighter could be made.
    InitializedEvent onInitialized;
    /// One of the fighter's own arrows has stuck in something.
    ArrowController::ArrowEvent onArrowHit;
    HealthChange onHealthChange;
    Event<> onDie;

    void setWatchRight(bool right);
    /// Moves the fighter's active nodes to that side's layers and pictures.
    void updateType(bool firstSide);
    /// Hands the fighter the weapon of another fighter's template.
    void UpdateWeapon(const QuiverlingCharacter& Source);

private:
    void whenCreated() override;

    QuiverlingCharacter& findOrMakeFighter(const QuiverlingCharacter& weapon);
    void adopt(QuiverlingCharacter& fighter);
    void listenTo(QuiverlingCharacter& fighter);
    void dress(QuiverlingCharacter& fighter) const;
    void relayDeath();
};
