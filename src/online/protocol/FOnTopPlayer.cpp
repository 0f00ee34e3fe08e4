/*
 * Joins two sources of the ranking: the rows that `ShareNetWork` holds from the server, and a copy
 * kept as JSON in a preference. A request returns the cached copy and delivers the server's rows
 * through the callback. Nothing in the request writes the cache; that takes a call of
 * `setPlayerList`.
 */
#include "online/protocol/FOnTopPlayer.h"

#include "core/prefs/GamePreference.h"
#include "net/ShareNetWork.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/protocol/OnlineJson.h"

using socketplugin::ShareNetWork;

namespace {

const GameStringPreference kCache{FOnTopPlayer::playerListKey};

void logRanking() {
    const auto rankings = ShareNetWork::instance().rankings();
    debugLog("{:.2f} - ShareNetWork.liranking.Count={}_{}", gameTime().realNow(), rankings.liranking.size(),
             rankings.yourindexranking);
}

}  // namespace

std::optional<FOnTopPlayer::PlayerList> FOnTopPlayer::requestTopPlayerInformation(
    const Object* receiveObject, std::function<void(const PlayerList&)> updateInfo, Release& release) {
    logRanking();
    // Here the callback runs before this method returns, so the caller gets the server's list
    // ahead of the cached one. `release` is left as it was passed in.
    if (const PlayerList current = getRanking(); !current.playersInformation.empty()) {
        updateInfo(current);
    } else {
        // The event carries no data, so the rows are read again when it is raised.
        const auto onRanking = [updateInfo] {
            logRanking();
            updateInfo(getRanking());
        };
        using Controller = OnlineCommunicateLoginController;
        release =
            subscribe(Controller::i(), &Controller::onDoneRanking, OCAction<>{receiveObject, onRanking});
    }
    return getPlayerList();
}

FOnTopPlayer::PlayerList FOnTopPlayer::getRanking() {
    const auto rankings = ShareNetWork::instance().rankings();
    PlayerList list;
    auto& rows = list.playersInformation;
    for (const auto& row : rankings.liranking) rows.push_back({row.i, row.name, row.score, row.countrycode});

    // The player's rank is turned into a position in the list. With rows ranked 0, 1, 2 and 7 and
    // an own rank of 7, `playerIndex` is 3. If no row has that rank, it stays 0.
    const auto own = std::ranges::find(rows, rankings.yourindexranking, &PlayerInformation::rank);
    if (own != rows.end()) list.playerIndex = static_cast<int>(own - rows.begin());
    return list;
}

std::optional<FOnTopPlayer::PlayerList> FOnTopPlayer::getPlayerList() {
    auto list = onlineJson::readPlayerList(kCache.getValue());
    if (!list) return std::nullopt;
    // An empty list has its last row taken as 0 instead of -1, so index 0 is accepted there. With
    // three rows the valid indices are 0 to 2, and an index of 3 discards the whole list.
    const auto lastRow = std::max<std::ptrdiff_t>(std::ssize(list->playersInformation) - 1, 0);
    return list->playerIndex >= 0 && list->playerIndex <= lastRow ? list : std::nullopt;
}

void FOnTopPlayer::setPlayerList(const std::optional<PlayerList>& playerList) {
    kCache.setValue(playerList ? onlineJson::write(*playerList) : "");
}
