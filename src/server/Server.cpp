#include "server/Server.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include "server/CountryService.h"
#include "server/GameServer.h"

namespace server {
namespace {

using asio::ip::udp;

/// Room for a burst from every player at once. The system may grant less.
constexpr int kSocketBufferBytes = 4 << 20;
constexpr int kFreePortTries = 20;

}  // namespace

class Server::Running {
public:
    explicit Running(const Options& options) {
        listen(options);
        game_.emplace(clock_, options.data, options.matchLength,
                      [this](Address to, ByteView datagram) { send(to, datagram); });
        awaitDatagram();
        awaitTick();
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Running() {
        context_.stop();
        thread_.join();
    }

    std::uint16_t port() const { return port_; }

private:
    void listen(const Options& options) {
        // A port that is free for UDP may still be taken for HTTP.
        for (int triesLeft = options.port == 0 ? kFreePortTries : 1; !countries_;) {
            try {
                socket_ = udp::socket(context_, {asio::ip::make_address_v4(options.listen), options.port});
                port_ = socket_.local_endpoint().port();
                countries_.emplace(options.listen, port_, options.country);
            } catch (const std::system_error&) {
                if (--triesLeft == 0) throw;
            }
        }
        socket_.non_blocking(true);
        socket_.set_option(udp::socket::receive_buffer_size(kSocketBufferBytes));
        socket_.set_option(udp::socket::send_buffer_size(kSocketBufferBytes));
    }

    void send(Address to, ByteView datagram) {
        asio::error_code ignored;  // To the protocol, a failed send is one more lost datagram.
        socket_.send_to(asio::buffer(datagram.data(), datagram.size()),
                        udp::endpoint(asio::ip::address_v4(to.host), to.port), 0, ignored);
    }

    void awaitDatagram() {
        socket_.async_receive_from(
            asio::buffer(buffer_), sender_, [this](asio::error_code error, std::size_t size) {
                if (!error) {
                    game_->receive({sender_.address().to_v4().to_uint(), sender_.port()},
                                   {buffer_.data(), size});
                }
                awaitDatagram();
            });
    }

    void awaitTick() {
        timer_.expires_after(GameServer::kTickPeriod);
        timer_.async_wait([this](asio::error_code) {
            game_->tick();
            awaitTick();
        });
    }

    asio::io_context context_;
    udp::socket socket_{context_};
    asio::steady_timer timer_{context_};
    std::uint16_t port_ = 0;
    udp::endpoint sender_;
    /// One byte more than a datagram, so that a longer one is not cut down to a valid size.
    std::array<std::uint8_t, socketplugin::kDatagramSize + 1> buffer_{};

    SystemClock clock_;
    std::optional<CountryService> countries_;
    std::optional<GameServer> game_;
    std::thread thread_;
};

Server::Server(const Options& options) : running_(std::make_unique<Running>(options)) {}

Server::~Server() = default;

std::uint16_t Server::port() const {
    return running_->port();
}

}  // namespace server
