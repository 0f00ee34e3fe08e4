/*
 * Runs one GET on a curl multi handle of its own, so that the work is done in steps and not in one
 * blocking call. `poll` drives the transfer through `advance`; curl passes incoming bytes to
 * `receive`, and the result goes to `end`. Bytes gather in `received` and become `text` only on
 * success, so a partial answer is never handed out.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

void initialiseCurlOnce() {
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

}  // namespace

struct WebRequest::Transfer {
    Transfer(const std::string& address, Limits limits) : mostBytes(limits.bytes) {
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects go by a list of their own, and curl's default for it also admits FTP.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Makes a status of 400 or above an error; otherwise the server's error page would pass
        // for the answer.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quiverling");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or cancelling would wait for a name lookup that hangs, and the frame with it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // Curl keeps this pointer, so a `Transfer` must stay where it is. Moving a `WebRequest`
        // moves only the pointer to it.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (limits.withoutProxy) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) end(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up. This also
        // cancels a transfer that is under way.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before appending: with a limit of 10 bytes and 8 received, a chunk of 3 is
        // dropped whole and the transfer ends with `CURLE_WRITE_ERROR`. Exactly 10 bytes still
        // pass.
        if (transfer.received.size() + count > transfer.mostBytes) return CURL_WRITEFUNC_ERROR;
        transfer.received.append(bytes, count);
        return count;
    }

    void advance() {
        int count = 0;
        if (curl_multi_perform(multi, &count) != CURLM_OK) return end(CURLE_FAILED_INIT);
        // There is one transfer on this handle, so one message at most, and it means that the
        // transfer is done.
        if (const CURLMsg* message = curl_multi_info_read(multi, &count)) end(message->data.result);
    }

    void end(CURLcode result) {
        ended = true;
        if (result == CURLE_OK) {
            text = std::move(received);
        } else if (result == CURLE_WRITE_ERROR) {
            error = fmt::format("The answer is larger than {} bytes", mostBytes);
        } else {
            error = curl_easy_strerror(result);
        }
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::size_t mostBytes;
    std::string received;
    bool ended = false;
    std::string text;
    std::string error;
};

WebRequest::WebRequest(const std::string& address, Limits limits) {
    initialiseCurlOnce();
    transfer_ = std::make_unique<Transfer>(address, limits);
}

// A request that was moved from has no transfer: it may only be destroyed or assigned to.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::poll() {
    if (!transfer_->ended) transfer_->advance();
    return transfer_->ended;
}

// The routine refers to this object, so the request must neither move nor be destroyed until it
// has ended.
Routine WebRequest::finished() {
    while (!poll()) co_await nextFrame();
}

bool WebRequest::succeeded() const {
    return transfer_->ended && transfer_->error.empty();
}

const std::string& WebRequest::error() const {
    return transfer_->error;
}

const std::string& WebRequest::text() const {
    return transfer_->text;
}
