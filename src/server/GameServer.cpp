/*
 * Turns datagrams and ticks into changes of the game's state and into replies. A datagram goes
 * through the courier, is matched to a player by address, and, if it is a request, by device id as
 * well. Repeats are filtered out before the request reaches the arena, the roster or the
 * leaderboard. tick() does what depends on time alone. The members are declared in the order of
 * their dependencies: the courier and the leaderboard use the data folder, and the arena uses both
 * of them.
 */
#include "server/GameServer.h"

#include "net/codec/Compose.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using socketplugin::ClientCommand;
using socketplugin::compose;
using socketplugin::ServerCommand;

// Spans four broadcast periods, so an idle player has several chances to acknowledge one before
// being dropped.
constexpr Milliseconds kDropAfterSilence = 40s;
constexpr Milliseconds kClientResendsFor = 24s;
constexpr Milliseconds kBroadcastPeriod = 10s;

// Merges several lambdas into one visitor, so that std::visit picks the one that fits the report's
// type.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

GameServer::GameServer(const Clock& clock, const std::filesystem::path& dataFolder,
                       Milliseconds countdownDuration, SendDatagram sendDatagram)
    : clock_(clock),
      data_(dataFolder),
      courier_(clock, data_, std::move(sendDatagram)),
      leaderboard_(data_),
      arena_(clock, courier_, leaderboard_, countdownDuration),
      lastBroadcast_(clock.now()) {
    leaderboard_.turnTo(clock.today());
}

GameServer::~GameServer() {
    leaderboard_.saveIfChanged();
}

// Who is writing

void GameServer::receive(Address from, ByteView datagram) {
    try {
        auto message = courier_.receive(from, datagram);
        if (!message) return;
        // Comes before the check for wantsAck(), so that a message that asks for nothing still
        // counts as a sign of life.
        if (Player* sender = roster_.findAt(from)) follow(*sender, from, *message);
        if (message->wantsAck()) onRequest(from, *message);
    } catch (const socketplugin::MalformedPayload&) {
        // Junk is not worth a line in the log.
    }
}

void GameServer::onRequest(Address from, Message& message) {
    // The whole request is read before anything is changed, so a malformed one throws from here
    // without creating a player.
    const auto [device, body] = request::read(message);
    const PlayerPtr known = roster_.find(device);
    const PlayerPtr player = known ? known : meet(device);

    // Must run before follow(), which overwrites the address and the latest id that isNewRun()
    // compares. The conversation is cleared because the new run's low ids would otherwise look
    // like repeats or stragglers.
    if (known && isNewRun(*known, from, message)) {
        known->conversation = {};
        known->recallAll();
    }
    follow(*player, from, message);
    // A resent request ends here, after follow() has noted that the player is alive.
    if (!player->conversation.seen.isFirstArrival(message.ID)) return;

    if (const auto* move = std::get_if<request::Move>(&body)) {
        onMove(player, *move, message.ID);
    } else if (const auto* change = std::get_if<request::ChangeName>(&body)) {
        setProfile(*player, {change->name, player->profile.country});
    } else if (known) {
        onReport(*player, std::get<request::Report>(body), message.ID);
    } else {
        // A report from a device that was unknown until now belongs to no match here, as when the
        // server was restarted in the middle of one.
        courier_.send(player, Topic::Match, Message(ServerCommand::UnavailableTable));
    }
}

PlayerPtr GameServer::meet(const std::string& device) {
    PlayerPtr player = roster_.add(device);
    // A player new to the roster may already be in the ranking, whose profile is then taken over.
    player->profile = leaderboard_.profileOf(*player).value_or(Profile{});
    return player;
}

/// A login from a new port comes from a game that was started again and counts its ids from zero, unless it
/// is the last login being resent after a soft reconnect.
bool GameServer::isNewRun(const Player& player, Address from, const Message& message) const {
    if (ClientCommand{message.command_action} != ClientCommand::Login || from == player.address) return false;
    // With 57 as the latest id, a login with id 0 from a new port is a new run. One with id 60
    // passes for a resend 10 s after the last login, but for a new run after 30 s, when the client
    // would have stopped resending.
    return message.IDmessage <= player.conversation.latestMessageId ||
           clock_.now() - player.conversation.loggedInAt > kClientResendsFor;
}

/// Keeps up with where the player writes from.
void GameServer::follow(Player& player, Address from, const Message& message) {
    player.lastHeard = clock_.now();
    // A straggler from an old port must not move the player back there.
    if (message.IDmessage >= player.conversation.latestMessageId) {
        // An equal id passes too, so a message resent from a new port moves the player there.
        // After id 12, another 12 relocates and an 11 does not.
        player.conversation.latestMessageId = message.IDmessage;
        roster_.relocate(player, from);
    }
}

// What they ask

void GameServer::onMove(const PlayerPtr& player, const request::Move& move, std::int32_t order) {
    // Datagrams can overtake each other. If a LeaveMatch with id 9 is handled first, the late
    // JoinMatch with id 8 is ignored; otherwise the player would be searching again.
    if (order < player->conversation.latestMove) return;
    player->conversation.latestMove = order;
    std::visit([&](const auto& each) { on(player, each); }, move);
}

void GameServer::on(const PlayerPtr& player, const request::Login& login) {
    arena_.withdraw(*player);
    player->conversation.loggedInAt = clock_.now();
    setProfile(*player, login.profile);
    if (!roster_.admit(player)) return;
    courier_.send(player, Topic::Lobby, onlineNumbers(ServerCommand::OnlineNumber));
    courier_.send(player, Topic::Lobby, leaderboard_.rankingFor(*player));
    tellReward(player);
}

void GameServer::on(const PlayerPtr& player, const request::Logout&) {
    arena_.withdraw(*player);
    roster_.dismiss(player);
}

void GameServer::on(const PlayerPtr& player, const request::JoinMatch& join) {
    arena_.withdraw(*player);
    if (!roster_.admit(player)) return;
    Entry entry = join.entry;
    // The entry read from the datagram names no player, so it is completed before the arena takes
    // it.
    entry.player = player;
    arena_.search(join.type, std::move(entry));
    tellReward(player);
}

void GameServer::on(const PlayerPtr& player, const request::LeaveMatch&) {
    arena_.stopSearching(*player);
}

void GameServer::onReport(const Player& player, const request::Report& report, std::int32_t order) {
    using namespace request;
    // A report older than the latest move tells of a situation the player has since left: after a
    // move with id 20, a score with id 19 is dropped.
    if (order < player.conversation.latestMove) return;
    const auto relay = [&](auto... fields) { arena_.relay(player, compose(fields...)); };
    std::visit(Overloaded{
                   [&](const PutScore& kill) { arena_.reportScore(player, kill.total, kill.kind, order); },
                   [&](const BeHit& hit) { arena_.reportHealth(player, hit.health, hit.cause, order); },
                   [&](const UsingItem& use) { relay(ServerCommand::EnemyItem, use.item, use.health); },
                   [&](const Chat& chat) { relay(ServerCommand::Chat, chat.text); },
               },
               report);
}

void GameServer::setProfile(Player& player, Profile profile) {
    player.profile = std::move(profile);
    leaderboard_.updateProfile(player);
}

// What time brings

void GameServer::tick() {
    closeTheDay();
    dropSilentPlayers();
    arena_.tick();
    broadcastOnlineNumbers();
    courier_.resendDue();
    // Comes last, so that changes made by the earlier steps are saved in the same tick.
    leaderboard_.saveIfChanged();
}

void GameServer::closeTheDay() {
    // Goes on only when the date has changed, so the players online get the new ranking once a day
    // and not at every tick.
    if (!leaderboard_.turnTo(clock_.today())) return;
    for (const PlayerPtr& player : roster_.online()) {
        courier_.send(player, Topic::Lobby, leaderboard_.rankingFor(*player));
        tellReward(player);
    }
}

void GameServer::dropSilentPlayers() {
    const Milliseconds now = clock_.now();
    for (const PlayerPtr& player : roster_.online()) {
        if (now - player->lastHeard < kDropAfterSilence) continue;
        arena_.drop(*player);
        roster_.dismiss(player);
    }
}

/// Also a roll call. Keepalives name no device, so after a soft reconnect the acknowledgement of this message
/// is all that shows an idle player to be still there.
void GameServer::broadcastOnlineNumbers() {
    if (clock_.now() - lastBroadcast_ < kBroadcastPeriod) return;
    lastBroadcast_ = clock_.now();
    const Message numbers = onlineNumbers(ServerCommand::UpdateOnlineNumber);
    for (const PlayerPtr& player : roster_.online()) courier_.send(player, Topic::Lobby, numbers);
}

/// One reward at a time, and it counts as told only once the client has acknowledged it.
void GameServer::tellReward(const PlayerPtr& player) {
    const auto rank = leaderboard_.untoldReward(*player);
    // Login, joining a match and the day's end all lead here, so a reward still on its way must
    // not be sent again. Once it is acknowledged, the callback marks it as told and calls this
    // method for the next one; two waiting rewards thus go out one after the other.
    if (!rank || courier_.isSending(*player, Topic::Reward)) return;
    const auto onDelivered = [this, recipient = std::weak_ptr(player)] {
        leaderboard_.markRewardTold(*recipient.lock());
        tellReward(recipient.lock());
    };
    courier_.send(player, Topic::Reward, compose(ServerCommand::RewardedRank, *rank), onDelivered);
}

Message GameServer::onlineNumbers(ServerCommand command) const {
    return compose(command, arena_.playerCount(MatchType::Survival),
                   arena_.playerCount(MatchType::Countdown));
}

}  // namespace server
