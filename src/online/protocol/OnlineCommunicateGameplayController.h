#pragma once

#include "net/dispatch/Listeners.h"
#include "online/protocol/ProtocolController.h"

/// Sends what the player does in a match, and hears what the competitor does and how the match ends.
/// A health is the fraction of full health. Numbers from the server are passed on unchecked.
class OnlineCommunicateGameplayController : public ProtocolController,
                                            public socketplugin::getscoreListener,
                                            public socketplugin::usingitemsupportenemyListener,
                                            public socketplugin::behitListener,
                                            public socketplugin::gameoverListener,
                                            public socketplugin::unavailabletableListener,
                                            public socketplugin::chatListener {
public:
    /// `unavailabe`: the server does not know the match.
    enum class GameOverType { win, lose, draw, unavailabe };

    struct GameOverInformation {
        GameOverType Type = GameOverType::unavailabe;
        int PlayerScore = 0;
        int CompetitorScore = 0;

        bool operator==(const GameOverInformation&) const = default;
    };

    static OnlineCommunicateGameplayController& i();

    Event<int /*score*/, std::uint8_t /*score kind*/> onDoneGetScore;
    Event<std::uint8_t /*item*/, double /*health*/> onDoneUsingItemSupportEnemy;
    Event<double /*health*/, std::uint8_t /*damage kind*/> onDoneBeHit;
    Event<const GameOverInformation&> onGameOver;
    Event<const std::string&> onDoneChat;

    void PutScore(int score, std::uint8_t idscore);
    void Usingitem(std::uint8_t item, double health);
    void Behit(std::uint8_t idDamage, double health);
    void Chat(const std::string& text);

    // On the network thread.

    void donegetscore(int score, std::uint8_t idscore) override;
    void doneusingitemsupportenemy(std::uint8_t item, double heath) override;
    void donebehit(double heath, std::uint8_t iddamage) override;
    void donewinlose(const std::string& deviceID, int player1, int player2) override;
    void donedraw(int player1, int player2) override;
    void doneunavailable() override;
    void donechat(const std::string& str) override;

private:
    void whenCreated() override;

    static inline Ref<OnlineCommunicateGameplayController> instance_;
};
