/*
 * Reads commands from standard input until it ends and answers each through runCommand. One
 * Playtest lives for the whole session, so each command finds the game as the last one left it. On
 * the virtual clock the game stands still between commands.
 */
#include <chrono>
#include <future>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace {

std::optional<std::string> readLine() {
    std::string line;
    return std::getline(std::cin, line) ? std::optional(line) : std::nullopt;
}

/// In real time the game goes on between two commands, as it would while a player thinks.
std::optional<std::string> playUntilNextLine(Playtest& playtest) {
    // Reading blocks, so it gets a thread of its own, while the frames stay on the calling thread.
    auto line = std::async(std::launch::async, readLine);
    while (line.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) playtest.frame();
    return line.get();
}

void answerCommands(const Settings& settings, const PlaytestOptions& options) {
    Playtest playtest(settings, options);
    while (const auto line = options.realtime ? playUntilNextLine(playtest) : readLine()) {
        // Flushed at once, since a driver such as RemoteGame waits for the answer before it sends
        // more.
        std::cout << runCommand(playtest, *line) << '\n' << std::flush;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("Plays Quiverling without a window: one command a line in, one line of JSON out");
    PlaytestOptions playtest;
    commandLine.addOption("--seed", playtest.seed, "The same seed and commands give the same game");
    commandLine.addFlag("--realtime", playtest.realtime, "Keep pace with the clock, for online play");
    return commandLine.run(argc, argv, [&](const Settings& settings) { answerCommands(settings, playtest); });
}
