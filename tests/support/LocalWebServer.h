#pragma once

#include <string>
#include <thread>

#include <httplib.h>

/// A web server on a free loopback port. Add the routes, then call `start`.
class LocalWebServer : public httplib::Server {
public:
    ~LocalWebServer() override { stop(); }

    void start() {
        setenv("no_proxy", "127.0.0.1", 1);
        port_ = bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    /// Answers a GET of `path` with a fixed text.
    void serve(const std::string& path, std::string text) {
        Get(path,
            [text = std::move(text)](const auto&, auto& answer) { answer.set_content(text, "text/plain"); });
    }

    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_ = 0;
    std::jthread thread_;
};
