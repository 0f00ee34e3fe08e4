/*
 * Implements the platform with Asio: one io_context, run by one thread, on which the connect,
 * receive and timer callbacks all execute one at a time. Sockets may be called from other threads,
 * so each guards its Asio socket with a mutex, and its pending operations hold a shared pointer
 * that keeps it alive until their handlers are done.
 */
#include <atomic>
#include <mutex>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "net/LocalTime.h"
#include "net/connection/Platform.h"

namespace socketplugin {
namespace {

using asio::ip::udp;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t kReceiveBufferSize = 1024;
constexpr std::chrono::local_days kLocalEpoch{std::chrono::year(1990) / 10 / 20};

/// The kernel hands a connected UDP socket only its peer's datagrams.
class SystemSocket final : public DatagramSocket, public std::enable_shared_from_this<SystemSocket> {
public:
    explicit SystemSocket(asio::io_context& context) : socket_(context) {}

    bool connect(const std::string& address, std::uint16_t port, ConnectHandler done) override {
        const std::scoped_lock lock(mutex_);
        asio::error_code error;
        const udp::endpoint peer(asio::ip::make_address_v4(address, error), port);
        // Stops at the first step that fails. Non-blocking mode is what keeps send from waiting
        // when the system's buffer is full.
        if (error || socket_.open(udp::v4(), error) || socket_.non_blocking(true, error)) return false;

        socket_.async_connect(peer,
                              [self = shared_from_this(), done = std::move(done)](asio::error_code result) {
                                  self->connected_ = !result || result == asio::error::already_connected;
                                  done(self->connected_);
                              });
        return true;
    }

    bool isConnected() const override { return connected_; }

    void send(ByteView datagram) override {
        // Asio does not allow concurrent calls on one socket object, so each operation on it takes
        // this lock. The completion handlers run without it and may call back into the socket.
        const std::scoped_lock lock(mutex_);
        asio::error_code ignored;
        socket_.send(asio::buffer(datagram.data(), datagram.size()), 0, ignored);
    }

    void receive(ReceiveHandler done) override {
        const std::scoped_lock lock(mutex_);
        socket_.async_receive(asio::buffer(buffer_), [self = shared_from_this(), done = std::move(done)](
                                                         asio::error_code error, std::size_t size) {
            // The view is valid only until the next receive writes to buffer_, so the handler must
            // use or copy the bytes first.
            done(error ? std::nullopt : std::optional(ByteView(self->buffer_).first(size)));
        });
    }

    void close() override {
        const std::scoped_lock lock(mutex_);
        connected_ = false;
        asio::error_code ignored;
        // Closing cancels a pending receive, whose handler then gets an error and passes on
        // nothing.
        socket_.close(ignored);
    }

private:
    std::mutex mutex_;
    udp::socket socket_;
    std::atomic<bool> connected_ = false;
    std::array<std::uint8_t, kReceiveBufferSize> buffer_{};
};

class SystemPlatform final : public Platform {
public:
    ~SystemPlatform() override { stop(); }

    double steadyMilliseconds() const override {
        return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    double localMilliseconds() const override { return Milliseconds(localTimeNow() - kLocalEpoch).count(); }

    std::shared_ptr<DatagramSocket> makeSocket() override { return std::make_shared<SystemSocket>(context_); }

    void repeat(std::chrono::milliseconds period, std::function<void()> tick) override {
        // Posted so that timer_, which is not thread-safe, is touched only on the context's
        // thread.
        asio::post(context_, [this, period, tick = std::move(tick)] { wait(period, tick); });
    }

    void stop() override {
        // Lets the running handler finish and starts no other; the join then waits for it, which
        // is why a callback must not call this. A second call finds nothing to join.
        context_.stop();
        if (thread_.joinable()) thread_.join();
    }

private:
    void wait(std::chrono::milliseconds period, const std::function<void()>& tick) {
        timer_.expires_after(period);
        timer_.async_wait([this, period, tick](asio::error_code error) {
            if (error) return;
            // Rearmed before the tick, so the tick's own running time does not add to the period.
            wait(period, tick);
            tick();
        });
    }

    asio::io_context context_;
    // Without this guard, run would return as soon as no work was pending, and the thread would
    // end.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{context_.get_executor()};
    asio::steady_timer timer_{context_};
    // Declared last, because the thread uses the context as soon as it starts.
    std::thread thread_{[this] { context_.run(); }};
};

}  // namespace

std::unique_ptr<Platform> makeSystemPlatform() {
    return std::make_unique<SystemPlatform>();
}

}  // namespace socketplugin
