#pragma once

#include "battle/modes/BattleSceneController.h"

class ArrowController;
struct Contact;

/// The practice battle that passes the time of a search. Nothing in it is shown as a score, sent or stored.
class OnlineLoadingSceneController : public BattleSceneController {
public:
    void addScore(QuiverlingCharacter& archer) override;
    bool secondSpawnerStartsOver() const override { return true; }
    bool archersHoldFire() const override { return !playing; }
    /// Wired to the `onArrowHit` of the player's holder.
    void playerArrowHit(float force, ArrowController& arrow, const Contact& collision);

    /// Gives up the search and returns to the lobby.
    void backButton();
    /// Gives up the search and stays.
    void serverDisconnected();

private:
    void whenAppPaused(bool paused) override;
    void onPlayerDie() override;

    /// False from the player's death until their next hit, so that one who only waits is left in peace.
    bool playing = true;
    bool leaved = false;
};
