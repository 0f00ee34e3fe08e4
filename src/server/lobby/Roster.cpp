/*
 * Moves players between a map of those online and a bounded map of those away, and keeps an index
 * from address to online player. The index holds raw pointers, which stay valid because online_
 * shares ownership of the same players.
 */
#include "server/lobby/Roster.h"

namespace server {
namespace {

constexpr std::size_t kMostOnline = 4096;
constexpr std::size_t kMostAway = 4096;

}  // namespace

Roster::Roster() : away_(kMostAway) {}

PlayerPtr Roster::find(const std::string& device) {
    if (const auto found = online_.find(device); found != online_.end()) return found->second;
    const PlayerPtr* away = away_.find(device);
    return away ? *away : nullptr;
}

Player* Roster::findAt(Address address) const {
    const auto found = onlineByAddress_.find(address);
    return found == onlineByAddress_.end() ? nullptr : found->second;
}

std::vector<PlayerPtr> Roster::online() const {
    std::vector<PlayerPtr> players;
    for (const auto& [device, player] : online_) players.push_back(player);
    return players;
}

PlayerPtr Roster::add(const std::string& device) {
    return away_.obtain(device, std::make_shared<Player>(device));
}

bool Roster::admit(const PlayerPtr& player) {
    if (player->online) return true;
    if (online_.size() == kMostOnline) return false;
    player->online = true;
    online_.emplace(player->device, player);
    // An offline player's address is not indexed until here; whoever held the entry before loses
    // it.
    onlineByAddress_[player->address] = player.get();
    away_.erase(player->device);
    return true;
}

void Roster::dismiss(const PlayerPtr& player) {
    player->online = false;
    away_.obtain(player->device, player);
    forgetAddress(*player);
    // Erased last, in case the reference passed in is the very pointer that online_ holds.
    online_.erase(player->device);
}

void Roster::relocate(Player& player, Address address) {
    if (player.address == address) return;
    // Must run before the address changes, since the entry is looked up by the old one.
    forgetAddress(player);
    player.address = address;
    if (player.online) onlineByAddress_[address] = &player;
}

void Roster::forgetAddress(const Player& player) {
    // Another player may have taken over the address, and then the entry is theirs.
    if (findAt(player.address) == &player) onlineByAddress_.erase(player.address);
}

}  // namespace server
