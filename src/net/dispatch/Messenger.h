#pragma once

#include "net/codec/Message.h"
#include "net/dispatch/ListenerSlot.h"
#include "net/dispatch/Listeners.h"
#include "net/dispatch/LobbyState.h"

namespace socketplugin {

/// Reads the server's messages and hands each to its listener.
///
/// Any thread may set a listener. One that does not outlive the session withdraws by setting null; once the
/// setter has returned, it is not being called and will not be again.
class Messenger {
public:
    explicit Messenger(LobbyState& lobby) : lobby_(lobby) {}

    void setloginListenner(loginListenner* listener) { login_.set(listener); }
    void setSeachMatchListener(seachmatchListener* listener) { seach_.set(listener); }
    void setScoreListener(getscoreListener* listener) { score_.set(listener); }
    void setUsingitemEnemyListener(usingitemsupportenemyListener* listener) { usingitem_.set(listener); }
    void setbehitListener(behitListener* listener) { be_.set(listener); }
    void setChatListener(chatListener* listener) { chat_.set(listener); }
    void setGameoverListener(gameoverListener* listener) { gameover_.set(listener); }
    void setRankListener(rankingListener* listener) { rank_.set(listener); }
    void setRewardedRankListener(rewardedrankListener* listener) { rewarded_.set(listener); }
    void setUnvaliableListener(unavailabletableListener* listener) { unvailable_.set(listener); }

    /// Dispatches a message that is `lag` milliseconds old. One that is unknown or cut short changes nothing.
    void processMessage(Message& message, double lag);

private:
    void dispatch(Message& message, double lag);
    void onRanking(Message& message);
    void storeOnlineNumbers(Message& message);
    void onMatchFound(Message& message, double lag);
    void onEnemyScore(Message& message);
    void onEnemyItem(Message& message);
    void onEnemyBeHit(Message& message);
    void onGameOver(Message& message);

    LobbyState& lobby_;
    ListenerSlot<loginListenner> login_;
    ListenerSlot<seachmatchListener> seach_;
    ListenerSlot<getscoreListener> score_;
    ListenerSlot<usingitemsupportenemyListener> usingitem_;
    ListenerSlot<behitListener> be_;
    ListenerSlot<chatListener> chat_;
    ListenerSlot<gameoverListener> gameover_;
    ListenerSlot<rankingListener> rank_;
    ListenerSlot<rewardedrankListener> rewarded_;
    ListenerSlot<unavailabletableListener> unvailable_;
};

}  // namespace socketplugin
