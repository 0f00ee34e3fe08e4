/*
 * Turns the arguments, and the file given with --config, into one Settings and passes it to the
 * program. The constructor binds the options to fields of settings_, so parsing writes straight
 * into them and a field whose option is absent keeps its default. The size and the server go
 * through parsers that throw CLI::ValidationError, which ends up in the same handler in run as an
 * exception from the program itself.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <re2/re2.h>

#include "engine/base/Log.h"

namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr int kHighestPort = 65535;

// An empty XDG_DATA_HOME counts as unset. With HOME missing as well, the profile lands under the
// working directory, as ./.local/share/quiverling.
std::filesystem::path defaultProfile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "quiverling";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quiverling";
}

// The whole text must match, and a number too large for an int fails the match too. "1920x1080"
// gives {1920, 1080}; "1920x100" throws, since its smaller side is below 160.
Vec2 parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    if (!RE2::FullMatch(text, R"((\d+)x(\d+))", &width, &height) || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void parseServer(const std::string& text, ServiceOptions& services) {
    // Without a colon, find returns npos, so substr takes the whole text and the port keeps its
    // default.
    const std::size_t colon = text.find(':');
    std::string address = text.substr(0, colon);
    int port = ServiceOptions::kDefaultServerPort;
    const bool portIsNumber =
        colon == std::string::npos || RE2::FullMatch(text.substr(colon + 1), R"((\d+))", &port);
    // The range must be checked while the port is still an int: cast to 16 bits, 65536 would
    // become 0. Both fields are set only after this, so bad text leaves them as they were.
    if (!CLI::ValidIPV4(address).empty() || !portIsNumber || port < 1 || port > kHighestPort) {
        throw CLI::ValidationError("--server", "expected an IPv4 address, with or without :PORT");
    }
    services.serverAddress = address;
    services.serverPort = static_cast<std::uint16_t>(port);
}

void addServiceOptions(CLI::App& parser, ServiceOptions& services) {
    parser.option_defaults()->group("Outside services");
    parser.add_option_function<std::string>(
        "--server", [&](const auto& text) { parseServer(text, services); },
        "The game server, IP[:PORT] (127.0.0.1:9999)");
    parser.add_option("--rate-page", services.ratePage, "The game's page in the store");
    parser.add_option("--more-games-page", services.moreGamesPage, "The page of the maker's other games");
    parser.add_option("--connectivity-probe", services.connectivityProbe,
                      "A page that must load before a continue offers a video");
    parser.add_option("--app-id", services.appId, "The game's name at the advertising service");
    parser.add_option("--ad-unit", services.adUnit, "The rewarded video's name there");
    parser.add_option("--leaderboard-id", services.leaderboardId,
                      "The leaderboard's name at the game services");
    for (std::size_t i = 0; i < services.countryLookups.size(); ++i) {
        parser.add_option(fmt::format("--country-lookup-{}", i + 1), services.countryLookups[i],
                          "A service that tells the player's country (the game server's own)");
    }
    // The group set above applies to every option added after it, so it is put back for those that
    // addOption and addFlag bring later.
    parser.option_defaults()->group("Options");
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : parser_(std::make_unique<CLI::App>(description)) {
    // Must come before --profile is added, because capture_default_str copies the value of that
    // moment into the help text.
    settings_.profile = defaultProfile();
    parser_->set_config("--config", "", "A file of these options, one a line: size = \"1920x1080\"");
    parser_->allow_config_extras(CLI::config_extras_mode::error);
    parser_->add_option("--profile", settings_.profile, "The folder of the player's progress")
        ->capture_default_str();
    parser_->add_option_function<std::string>(
        "--size", [this](const auto& text) { settings_.windowSize = parseSize(text); },
        "The window's size, WxH (1280x720)");
    parser_->add_flag("--fullscreen", settings_.fullscreen, "Fill the screen");
    parser_->add_flag("--dev", settings_.services.dev, "Show the developer tools");
    addServiceOptions(*parser_, settings_.services);
}

// Defined here, where CLI::App is a complete type, as unique_ptr needs in order to delete it.
CommandLine::~CommandLine() = default;

// The parser keeps a reference and writes to it during run, so the variable must live until then.
void CommandLine::addOption(const std::string& name, std::uint64_t& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

int CommandLine::run(int argc, char** argv, const std::function<void(const Settings&)>& program) {
    try {
        parser_->parse(argc, argv);
        program(settings_);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        return parser_->exit(help);
    } catch (const std::exception& error) {
        debugLog("{}: {}", std::filesystem::path(argv[0]).filename().string(), error.what());
        return EXIT_FAILURE;
    }
}
