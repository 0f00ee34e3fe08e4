#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Settings.h"

namespace CLI {
class App;
}

/// Reads the game's settings from the options and from the file that `--config` names.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// For a program with options of its own.
    void addOption(const std::string& name, std::uint64_t& value, const std::string& help);
    void addFlag(const std::string& name, bool& value, const std::string& help);

    /// Runs the program and returns its exit status. A bad option or an exception is one line on standard
    /// error.
    int run(int argc, char** argv, const std::function<void(const Settings&)>& program);

private:
    Settings settings_;
    std::unique_ptr<CLI::App> parser_;
};
