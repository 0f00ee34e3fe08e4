#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

/// A GET of an http or https address, under way from its construction and cancelled by its destruction.
/// It never blocks: it moves on whenever it is polled. In a routine:
///
///     WebRequest request(address);
///     co_await request.finished();
///     if (request.succeeded()) use(request.text());
class WebRequest {
public:
    /// A request that takes longer, or whose answer is larger, fails.
    struct Limits {
        float seconds = 10;
        std::size_t bytes = 1 << 20;
        /// Goes straight to the host, whatever proxy the environment names.
        bool withoutProxy = false;
    };

    explicit WebRequest(const std::string& address) : WebRequest(address, Limits{}) {}
    WebRequest(const std::string& address, Limits limits);
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Does the work that is due, and says whether the request has ended. Call it once a frame.
    bool poll();
    /// Polls each frame until the request has ended.
    Routine finished();

    /// It has ended with a whole answer and no error status.
    bool succeeded() const;
    /// Why it failed; empty unless it has.
    const std::string& error() const;
    /// The answer's bytes; empty unless it succeeded.
    const std::string& text() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};
