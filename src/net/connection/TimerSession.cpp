/*
 * Drives keepalives, reconnects and resends from one periodic tick. The count of unanswered steps
 * lives in the session, which clears it on a keepalive reply, and its value decides when to
 * reconnect or give up.
 */
#include "net/connection/TimerSession.h"

#include <algorithm>
#include <utility>

#include "net/codec/Compose.h"
#include "net/connection/Session.h"

namespace socketplugin {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{200};
constexpr double kStepPeriodMs = 4000;
/// Steps further apart than this mean that the program was suspended.
constexpr double kStallMs = 8000;
// With steps 4 s apart and no replies, a count starting at 0 reaches 2 after 8 s and 9 after 36 s,
// provided each reconnect completes before the next step.
constexpr std::array kReconnectAtMissed{2, 4, 6};
constexpr int kLostAtMissed = 9;

}  // namespace

void TimerSession::StartTimer() {
    if (std::exchange(timersession_, true)) return;
    session_.platform_->repeat(kTickPeriod, [this] { threadtimersession(); });
}

void TimerSession::doneack(std::int32_t ackId) {
    session_.lack_.remove(ackId);
}

void TimerSession::threadtimersession() {
    const double now = session_.now();
    if (now - mstimer_ >= kStepPeriodMs) keepaliveStep(now);
    for (Message& message : session_.lack_.takeDue(now)) {
        // Sent as Resend, so the message keeps its ack id and is not added to the table again.
        session_.sendMessageUDP(std::move(message), Delivery::Resend);
    }
    session_.superseded_.closeSilent(now);
}

void TimerSession::keepaliveStep(double now) {
    mstimer_ = now;
    if (!session_.isOpen()) return;

    const int missed = session_.numbsendudp105_;
    if (std::ranges::count(kReconnectAtMissed, missed) > 0) session_.ConnectUDP(false);
    // After a connect the stored time is infinity, so the difference is negative infinity and no
    // stall is seen.
    const bool stalled = now - mtimeout105_.exchange(now) > kStallMs;
    if (missed >= kLostAtMissed || stalled) session_.declareLost();

    ++session_.numbsendudp105_;
    if (session_.connectState() == UdpConnectState::Connected) sendKeepalive();
}

void TimerSession::sendKeepalive() {
    const double localTime = session_.platform_->localMilliseconds();
    session_.sendMessageUDP(compose(ClientCommand::Keepalive, localTime, session_.lobby_.player.userid),
                            Delivery::Unacknowledged);
}

}  // namespace socketplugin
