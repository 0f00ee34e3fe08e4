/*
 * Checks web requests against a local server, and a device's identifier, language and opening of
 * addresses through the engine fixture. A component's routine awaits each request and copies the
 * outcome into the component, while the test runs frames until that outcome appears. The server's
 * handlers share an atomic flag with the test, which shows whether an endless answer is still
 * being sent.
 */
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/LocalWebServer.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

struct Fetcher : Component {
    std::optional<std::string> text;
    std::string error;

    // The address is taken by value because the routine's frame keeps its parameters across the
    // wait, when the caller's string may be gone. Text and error are set without a wait between
    // them, so a test that sees the text also sees the error.
    Routine fetch(std::string address, WebRequest::Limits limits) {
        WebRequest request(address, limits);
        co_await request.finished();
        EXPECT_EQ(request.succeeded(), request.error().empty());
        text = request.text();
        error = request.error();
    }
};

class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() {
        std::ofstream(secret) << "secret";
        server.serve("/page", "hello");
        server.serve("/large", std::string(2 * WebRequest::Limits().bytes, 'x'));
        redirect("/moved", "/page");
        redirect("/circle", "/circle");
        redirect("/to-file", "file://" + secret);
        redirect("/to-ftp", "ftp://127.0.0.1/");
        server.Get("/endless", [this](const auto&, auto& answer) { trickle(answer); });
        server.start();
    }

    void redirect(const std::string& from, const std::string& to) {
        server.Get(from, [to](const auto&, auto& answer) { answer.set_redirect(to); });
    }
    void trickle(httplib::Response& answer) {
        const auto sendDot = [this](std::size_t, httplib::DataSink& sink) {
            trickling = true;
            std::this_thread::sleep_for(5ms);
            return sink.write(".", 1);
        };
        // The last callback runs when httplib lets go of the answer, so the flag drops once the
        // connection has ended.
        answer.set_chunked_content_provider("text/plain", sendDot, [this](bool) { trickling = false; });
    }

    Fetcher& start(const std::string& address, WebRequest::Limits limits = {}) {
        auto& fetcher = world().addNode("Fetcher").add<Fetcher>();
        fetcher.start(fetcher.fetch(address, limits));
        return fetcher;
    }
    bool runUntil(const std::function<bool()>& condition) {
        // The sleep gives the network real time between frames. A condition that stays false is
        // given up after 20'000 attempts, at least 20 seconds.
        for (int attempt = 0; attempt < 20'000 && !condition(); ++attempt) {
            frames();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
    Fetcher& fetch(const std::string& address, WebRequest::Limits limits = {}) {
        auto& fetcher = start(address, limits);
        // A failed request sets an empty text, so a present value marks the end of the request and
        // not its success.
        EXPECT_TRUE(runUntil([&] { return fetcher.text.has_value(); })) << address;
        return fetcher;
    }

    std::string secret = profile.path() / "secret";
    std::atomic<bool> trickling = false;
    // Declared last and so destroyed first, while the flag that its handlers write still exists.
    LocalWebServer server;
};

TEST_F(WebRequestTest, FetchesAPageAlsoThroughARedirect) {
    EXPECT_EQ(fetch(server.address("/page")).text, "hello");
    EXPECT_EQ(fetch(server.address("/moved")).text, "hello");
}

TEST_F(WebRequestTest, AFailureHasAReasonAndNoText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "URL"},
        {"http://127.0.0.1:1/", "connect"},
        {"file://" + secret, "protocol"},
        {server.address("/to-file"), "protocol"},
        {server.address("/to-ftp"), "protocol"},
        {server.address("/circle"), "redirects"},
        {server.address("/missing"), "error"},
        {server.address("/large"), "larger"},
    };
    for (const auto& [address, reason] : cases) {
        const Fetcher& result = fetch(address);
        EXPECT_THAT(result.error, HasSubstr(reason)) << address;
        EXPECT_EQ(result.text, "") << address;
    }
    EXPECT_THAT(fetch(server.address("/endless"), {.seconds = 0.1f}).error, HasSubstr("Timeout"));
}

TEST_F(WebRequestTest, EndsWithTheRoutineThatAwaitsIt) {
    // The limit of 600 seconds lies far beyond the patience of runUntil, so a timeout cannot be
    // what ends this request.
    auto& fetcher = start(server.address("/endless"), {.seconds = 600});
    ASSERT_TRUE(runUntil([&] { return trickling.load(); }));
    fetcher.node().destroy();
    EXPECT_TRUE(runUntil([&] { return !trickling; }));
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdentifierBelongsToTheProfileAndNotToTheSeed) {
    const std::string id = device().uniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    restart();
    EXPECT_EQ(device().uniqueId(), id);

    // The new identifier after clearing shows that the old one was kept in the preferences.
    prefs().clear();
    restart();
    EXPECT_NE(device().uniqueId(), id);
}

/// Gives a variable of the environment back its value when it goes.
class KeptVariable {
public:
    explicit KeptVariable(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional stands for an unset variable, which differs from one set to an empty
        // string.
        if (const char* value = std::getenv(name)) value_ = value;
    }
    KeptVariable(const KeptVariable&) = delete;
    ~KeptVariable() { value_ ? setenv(name_, value_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST_F(DeviceTest, TheLanguageFollowsTheLocaleUnlessTheSetupNamesOne) {
    const KeptVariable language("LANGUAGE"), lang("LANG");
    unsetenv("LANGUAGE");
    setup.language.reset();
    restart();
    const std::pair<const char*, int> cases[] = {{"en_GB.UTF-8", 10}, {"fr_FR@euro", 14}, {"zh_TW", 41},
                                                 {"zh", 6},           {"cy_GB", 42},      {"C", 42}};
    for (const auto& [locale, number] : cases) {
        // There is no restart between the cases, so the language has to follow the locale at the
        // time of the call.
        setenv("LANG", locale, 1);
        EXPECT_EQ(device().systemLanguage().number, number) << locale;
    }

    setup.language = SystemLanguage{15, "German"};
    restart();
    EXPECT_EQ(device().systemLanguage().number, 15) << "whatever the locale";
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "/bin/sh", "http://a b", "https://example.org/"}) {
        device().openUrl(url);
    }
    EXPECT_THAT(device().openedUrls(), testing::ElementsAre("https://example.org/"));
}

}  // namespace
