#pragma once

#include <map>
#include <mutex>

#include "net/connection/Platform.h"

namespace socketplugin {

/// The sockets that soft reconnects have replaced. The server goes on writing to an old port until a request
/// shows it the new one, so each stays open for as long as something arrives on it. Any thread may use this.
class SupersededSockets {
public:
    void add(std::shared_ptr<DatagramSocket> socket, double now);
    /// Notes that a datagram arrived on `socket`, which need not be one of these.
    void heard(const std::shared_ptr<DatagramSocket>& socket, double now);
    void closeSilent(double now);
    void closeAll();

private:
    std::mutex mutex_;
    std::map<std::shared_ptr<DatagramSocket>, double> lastHeard_;
};

}  // namespace socketplugin
