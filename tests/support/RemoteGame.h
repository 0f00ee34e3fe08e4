#pragma once

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/Playtest.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

/// A game in a process of its own, on a new profile and in real time. A `Bot` can play it. A command that
/// fails throws.
class RemoteGame {
public:
    using Json = nlohmann::json;

    explicit RemoteGame(int serverPort)
        : process_("quiverling-playtest", {"--realtime", "--profile", profile_.path(), "--server",
                                           fmt::format("127.0.0.1:{}", serverPort)}) {}

    Json run(const std::string& command) {
        Json answer = attempt(command);
        if (answer.at("ok") != true) throw std::runtime_error(command + ": " + answer.dump());
        return answer;
    }

    /// False while no touch can reach that button.
    bool tryTap(const std::string& name) { return attempt("tap " + name).at("ok"); }
    Json state(const std::string& field) { return run("state").at(field); }
    Json pref(const std::string& key) { return run("pref " + key).at("value"); }

    /// The visible text whose path ends in `name`, or an empty one.
    std::string textAt(const std::string& name) {
        const Json answer = run("texts");
        for (const Json& text : answer.at("texts")) {
            if (pathEndsIn(text.at("path").get<std::string>(), name)) return text.at("text");
        }
        return {};
    }

    /// A field of the image whose path ends in `name`, or null.
    Json imageAt(const std::string& name, const std::string& field) {
        const Json images = run("images " + name).at("images");
        return images.empty() ? Json() : images.front().at(field);
    }

    void wait(float duration) { run(fmt::format("wait {}", duration)); }
    void press(Vec2 at, int finger) { touch("press", at, finger); }
    void move(Vec2 to, int finger) { touch("move", to, finger); }
    void release(Vec2 at, int finger) { touch("release", at, finger); }

    std::vector<Playtest::SeenFighter> fighters() {
        const auto point = [](const Json& pair) { return Vec2{pair.at(0), pair.at(1)}; };
        const Json answer = run("fighters");
        std::vector<Playtest::SeenFighter> seen;
        for (const Json& each : answer.at("fighters")) {
            seen.push_back({each.at("player"), each.at("alive"), each.at("health"), point(each.at("bow")),
                            point(each.at("chest")), point(each.at("head"))});
        }
        return seen;
    }

    /// Whether it exits with success, and no sanitizer reported anything.
    [[nodiscard]] testing::AssertionResult quit() { return process_.finish(); }

private:
    Json attempt(const std::string& command) {
        process_.writeLine(command);
        return Json::parse(process_.readLine());
    }

    void touch(const char* kind, Vec2 at, int finger) {
        run(fmt::format("{} {} {} {}", kind, at.x, at.y, finger));
    }

    TemporaryFolder profile_;
    Process process_;
};
