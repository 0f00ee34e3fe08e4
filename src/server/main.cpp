/*
 * Turns the command line into server options and serves until SIGINT or SIGTERM arrives. The
 * parser writes straight into the options that main has filled with defaults. Returning from the
 * wait destroys the server, while an exception is reported on stderr with a failing exit status.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/Server.h"

namespace {

constexpr int kLongestMatchSeconds = 3600;

// An empty XDG_DATA_HOME counts as unset, and without HOME the folder lands in the working
// directory. HOME=/home/u gives /home/u/.local/share/quiverling-server.
std::filesystem::path defaultDataFolder() {
    const std::filesystem::path name = "quiverling-server";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data / name;
    if (const char* home = std::getenv("HOME")) return home / (".local/share" / name);
    return "." / name;
}

// CLI11 takes an empty result as valid and any other text as the error to show.
std::string checkCountry(const std::string& code) {
    const bool letters =
        std::ranges::all_of(code, [](unsigned char each) { return std::isalpha(each) != 0; });
    return letters && code.size() == 2 ? "" : "a country code is two letters";
}

void describe(CLI::App& app, server::Options& options) {
    // Defaults apply only to options added afterwards, so this has to come first.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.listen, "Address to listen on; 0.0.0.0 lets the local network in")
        ->check(CLI::ValidIPV4);
    app.add_option("--port", options.port, "UDP and HTTP port; 0 takes any that is free");
    app.add_option("--data", options.data, "Folder that keeps the ranking")->type_name("DIR");
    // Out of the help, in no group: the players' clocks keep the default length whatever is set, so this
    // only shortens the matches of tests.
    app.add_option_function<int>(
           "--match-seconds",
           [&options](int seconds) { options.matchLength = std::chrono::seconds(seconds); },
           "Length of a countdown match")
        ->check(CLI::Range(1, kLongestMatchSeconds))
        ->group("");
    app.add_option("--country", options.country, "Country that players are told they are in")
        ->check(checkCountry);
}

void serveUntilInterrupted(const server::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and the signal comes here.
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

    const server::Server server(options);
    // Asks the server for its port, as the option may be 0.
    fmt::print("Listening on {}:{}\n", options.listen, server.port());
    // Without the flush the line could sit in the buffer while stdout is a pipe.
    std::fflush(stdout);

    int received = 0;
    sigwait(&interrupts, &received);
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.data = defaultDataFolder()};
    CLI::App app("The game server for Quiverling's online matches");
    describe(app, options);
    // On a parse error or a request for help, this macro returns from main.
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilInterrupted(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot serve on {}:{}: {}\n", options.listen, options.port, error.what());
        return EXIT_FAILURE;
    }
}
