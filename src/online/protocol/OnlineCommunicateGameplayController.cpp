/*
 * Stands between the match and the network layer. Outgoing calls add this device's identifier and
 * go straight to the message centre. Incoming ones arrive on the network thread, where each `done`
 * method copies its arguments into a closure for `handOver`, and the closure raises the event. All
 * the ways a match can end come together in `onGameOver`.
 */
#include "online/protocol/OnlineCommunicateGameplayController.h"

#include "net/ShareNetWork.h"

using socketplugin::ShareNetWork;

OnlineCommunicateGameplayController& OnlineCommunicateGameplayController::i() {
    // `whenCreated` stores the new component in `instance_`, so later calls find it here.
    if (instance_) return *instance_;
    return place<OnlineCommunicateGameplayController>("OnlineCommunicateGameplayController");
}

void OnlineCommunicateGameplayController::whenCreated() {
    instance_ = this;
    // One registration for each listener interface that the class implements. An interface added
    // to the class needs its own line here, or its messages do not arrive.
    auto& messenger = ShareNetWork::instance().session.itsMessenger;
    messenger.setScoreListener(this);
    messenger.setUsingitemEnemyListener(this);
    messenger.setbehitListener(this);
    messenger.setGameoverListener(this);
    messenger.setChatListener(this);
    messenger.setUnvaliableListener(this);
}

void OnlineCommunicateGameplayController::PutScore(int score, std::uint8_t idscore) {
    ShareNetWork::instance().center.callputscore(modeldevice(), score, idscore);
}

void OnlineCommunicateGameplayController::Usingitem(std::uint8_t item, double health) {
    ShareNetWork::instance().center.callusingitem(modeldevice(), item, health);
}

// The kind comes first here, but `donebehit` receives the health first. Both are numbers that
// convert silently, so swapped arguments would still compile.
void OnlineCommunicateGameplayController::Behit(std::uint8_t idDamage, double health) {
    ShareNetWork::instance().center.callbehit(modeldevice(), idDamage, health);
}

void OnlineCommunicateGameplayController::Chat(const std::string& text) {
    ShareNetWork::instance().center.callchat(modeldevice(), text);
}

void OnlineCommunicateGameplayController::donegetscore(int score, std::uint8_t idscore) {
    handOver([=, this] { onDoneGetScore(score, idscore); });
}

void OnlineCommunicateGameplayController::doneusingitemsupportenemy(std::uint8_t item, double heath) {
    handOver([=, this] { onDoneUsingItemSupportEnemy(item, heath); });
}

void OnlineCommunicateGameplayController::donebehit(double heath, std::uint8_t iddamage) {
    handOver([=, this] { onDoneBeHit(heath, iddamage); });
}

// `deviceID` is taken as the winner's. The order of the two scores is not relied on: for 3 and 5
// the winner gets 5 as its own score and 3 as the competitor's, and the loser gets 3 and 5.
void OnlineCommunicateGameplayController::donewinlose(const std::string& deviceID, int player1, int player2) {
    handOver([=, this] {
        const auto [lower, higher] = std::minmax(player1, player2);
        if (deviceID == modeldevice()) {
            onGameOver({GameOverType::win, higher, lower});
        } else {
            onGameOver({GameOverType::lose, lower, higher});
        }
    });
}

void OnlineCommunicateGameplayController::donedraw(int player1, int player2) {
    handOver([=, this] { onGameOver({GameOverType::draw, player1, player2}); });
}

// Reported as the end of a match with no score, so whoever waits for `onGameOver` is released here
// too.
void OnlineCommunicateGameplayController::doneunavailable() {
    handOver([this] { onGameOver({GameOverType::unavailabe, 0, 0}); });
}

void OnlineCommunicateGameplayController::donechat(const std::string& str) {
    handOver([this, str] { onDoneChat(str); });
}
