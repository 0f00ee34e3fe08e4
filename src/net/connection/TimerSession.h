#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace socketplugin {

class Session;

/// The connection's clock. Every 4 s it sends a keepalive, reconnects when the server has not answered for a
/// while and finally declares the connection lost; on every tick it resends what is still unacknowledged.
class TimerSession {
public:
    explicit TimerSession(Session& session) : session_(session) {}

    /// Starts ticking every 200 ms on the platform's thread, until the session shuts down.
    void StartTimer();
    void doneack(std::int32_t ackId);
    /// Keeps the next keepalive step from taking the time before a connect for a stall.
    void forgetLastKeepalive() { mtimeout105_ = kNever; }

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    static constexpr double kLongAgo = -kNever;

    void threadtimersession();
    void keepaliveStep(double now);
    void sendKeepalive();

    bool timersession_ = false;  ///< The timer has been started.
    Session& session_;
    double mstimer_ = kLongAgo;                 ///< The latest keepalive step.
    std::atomic<double> mtimeout105_ = kNever;  ///< The latest step that counted a keepalive.
};

}  // namespace socketplugin
