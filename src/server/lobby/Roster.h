#pragma once

#include <map>
#include <vector>

#include "net/BoundedMap.h"
#include "server/lobby/Player.h"

namespace server {

/// The players the server knows, by device id: those online, and the latest few thousand who have left.
class Roster {
public:
    Roster();

    PlayerPtr find(const std::string& device);
    /// The online player who last wrote from `address`, if any.
    Player* findAt(Address address) const;
    std::vector<PlayerPtr> online() const;

    /// A new player, not yet online.
    PlayerPtr add(const std::string& device);
    /// Puts the player online. False when the server is full.
    bool admit(const PlayerPtr& player);
    void dismiss(const PlayerPtr& player);
    void relocate(Player& player, Address address);

private:
    void forgetAddress(const Player& player);

    std::map<std::string, PlayerPtr> online_;
    std::map<Address, Player*> onlineByAddress_;
    socketplugin::BoundedMap<std::string, PlayerPtr> away_;
};

}  // namespace server
