#include "server/CountryService.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t kWorkers = 4;
/// An idle connection holds a worker, and the server's exit, no longer than this.
constexpr std::time_t kPatienceSeconds = 1;

struct Lookup {
    const char* path;
    const char* contentType;
    const char* answer;
};

// The game reads a JSON value up to the next comma, so the country is never the last field.
constexpr std::array kLookups{
    Lookup{"/country/0", "application/json", R"({{"country":"{}","status":"success"}})"},
    Lookup{"/country/1", "application/json", R"({{"countryCode":"{}","status":"success"}})"},
    Lookup{"/country/2", "application/json", R"({{"countryCode":"{}","status":"success"}})"},
    Lookup{"/country/3", "text/html", "<p>Your Country Code: <b>{}</b></p>"},
};

}  // namespace

CountryService::CountryService(const std::string& address, std::uint16_t port, const std::string& country)
    : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(kPatienceSeconds);
    http_->set_read_timeout(kPatienceSeconds);
    http_->set_payload_max_length(0);
    for (const Lookup& lookup : kLookups) {
        const std::string answer = fmt::format(fmt::runtime(lookup.answer), country);
        http_->Get(lookup.path, [answer, &lookup](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, lookup.contentType);
        });
    }

    if (!http_->bind_to_port(address, port)) {
        throw std::system_error(std::make_error_code(std::errc::address_in_use), "HTTP");
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();  // Until then, stop() would do nothing.
}

CountryService::~CountryService() {
    http_->stop();
    thread_.join();
}

}  // namespace server
