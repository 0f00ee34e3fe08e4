/*
 * Turns one decoded message into a change of the lobby state, a listener call, or both.
 * processMessage is the way in; dispatch picks a handler by the message's command, and the handler
 * takes the fields off the message one after another, so the order of the reads is the wire
 * format. A message that is too short throws out of the handler and ends in processMessage. Where
 * a message does both, the state is stored first, so that a listener can already read it.
 */
#include "net/dispatch/Messenger.h"

#include "net/codec/myIO.h"

namespace socketplugin {
namespace {

using namespace myIO;

// The caller supplies the rank because the two kinds of row differ: a history row takes it from
// its slot, while a list row carries it ahead of the name.
Ranking readRow(std::int32_t rank, Message& message) {
    std::string name = readText(message);
    std::string country = readText(message);
    return {rank, std::move(name), std::move(country), readLong(message)};
}

}  // namespace

void Messenger::processMessage(Message& message, double lag) {
    try {
        dispatch(message, lag);
    } catch (const MalformedPayload&) {
        // Every handler reads all its fields before it acts, so there is nothing to undo.
    }
}

void Messenger::dispatch(Message& message, double lag) {
    // A number that names no command is still a valid value of the enum and falls through to the
    // default, where it is ignored.
    switch (ServerCommand{message.command_action}) {
        case ServerCommand::Ranking: return onRanking(message);
        case ServerCommand::OnlineNumber:
            storeOnlineNumbers(message);
            return login_.call(&loginListenner::donelogin);
        case ServerCommand::RewardedRank:
            return rewarded_.call(&rewardedrankListener::donerewardedrank, readByte(message));
        // Has the same fields as OnlineNumber, but is no answer to a login, so no listener is
        // called.
        case ServerCommand::UpdateOnlineNumber: return storeOnlineNumbers(message);
        case ServerCommand::MatchFound: return onMatchFound(message, lag);
        case ServerCommand::EnemyScore: return onEnemyScore(message);
        case ServerCommand::EnemyItem: return onEnemyItem(message);
        case ServerCommand::EnemyBeHit: return onEnemyBeHit(message);
        case ServerCommand::Chat: return chat_.call(&chatListener::donechat, readText(message));
        case ServerCommand::UnavailableTable:
            return unvailable_.call(&unavailabletableListener::doneunavailable);
        case ServerCommand::GameOver: return onGameOver(message);
        default: return;
    }
}

void Messenger::onRanking(Message& message) {
    Rankings latest;
    for (std::size_t slot = 0; slot < kHistorySlots; ++slot) {
        // One flag byte precedes each slot, and a row follows only when it is 1. A slot left empty
        // here keeps its earlier row in updateRankings.
        if (readByte(message) == 1) latest.historyranking[slot] = readRow(static_cast<int>(slot), message);
    }
    latest.yourindexranking = readInt(message);
    // The list grows with the rows that are really there, never by the count alone.
    for (std::int32_t left = readInt(message); left > 0; --left) {
        // The inner readInt is evaluated before readRow starts, so the rank is read ahead of the
        // name. A count of zero or less reads no rows.
        latest.liranking.push_back(readRow(readInt(message), message));
    }
    lobby_.updateRankings(std::move(latest));
    rank_.call(&rankingListener::doneranking);
}

void Messenger::storeOnlineNumbers(Message& message) {
    // Both numbers are read before either is stored, so a message cut off after the first changes
    // neither.
    const std::int32_t survival = readInt(message);
    const std::int32_t countdown = readInt(message);
    lobby_.survalmodenumberonline = survival;
    lobby_.timesmodenumberonline = countdown;
}

void Messenger::onMatchFound(Message& message, double lag) {
    const std::string country = readText(message);
    const std::string name = readText(message);
    const int weaponid = readInt(message);
    const int hatid = readInt(message);
    const int winrate = readInt(message);
    const int winstreak = readInt(message);
    seach_.call(&seachmatchListener::doneseachmatch, country, name, weaponid, hatid, winrate, winstreak, lag);
}

void Messenger::onEnemyScore(Message& message) {
    // Read into a local because C++ does not fix the order in which arguments are evaluated; two
    // reads in one call could swap the fields.
    const int score = readInt(message);
    score_.call(&getscoreListener::donegetscore, score, readByte(message));
}

void Messenger::onEnemyItem(Message& message) {
    const std::uint8_t item = readByte(message);
    usingitem_.call(&usingitemsupportenemyListener::doneusingitemsupportenemy, item, readDouble(message));
}

void Messenger::onEnemyBeHit(Message& message) {
    const double health = readDouble(message);
    be_.call(&behitListener::donebehit, health, readByte(message));
}

void Messenger::onGameOver(Message& message) {
    const bool draw = GameOverKind{readByte(message)} == GameOverKind::Draw;
    // A draw carries no winner's id, so its scores follow the kind byte directly. Reading a text
    // here for a draw would eat into the scores.
    const std::string winner = draw ? std::string() : readText(message);
    const int s1 = readInt(message);
    const int s2 = readInt(message);
    if (draw) {
        gameover_.call(&gameoverListener::donedraw, s1, s2);
    } else {
        gameover_.call(&gameoverListener::donewinlose, winner, s1, s2);
    }
}

}  // namespace socketplugin
