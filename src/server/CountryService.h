#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// Answers the game's four country lookups over HTTP, at /country/0 to /country/3, always with one country.
class CountryService {
public:
    /// Starts serving. Throws std::system_error when the port is taken.
    CountryService(const std::string& address, std::uint16_t port, const std::string& country);
    ~CountryService();

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

}  // namespace server
