#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

/// The path of a program that lies beside the test's own.
inline std::filesystem::path besideTheTests(const std::string& program) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(program);
}

/// `arguments` as the list, ended by a null, that `execv` takes; it points into `arguments`.
inline std::vector<char*> execWords(std::vector<std::string>& arguments) {
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    return words;
}

/// Whether `log` holds a report of a sanitizer, which the program may have survived.
inline bool holdsSanitizerReport(const std::string& log) {
    return log.find("Sanitizer: ") != std::string::npos || log.find(": runtime error: ") != std::string::npos;
}

/// The test's own environment, with `changes` (each `NAME=value`) in place of the variables that they name.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> entries = changes;
    for (char** entry = environ; *entry; ++entry) {
        if (std::ranges::none_of(changes,
                                 [&](const std::string& change) { return nameOf(change) == nameOf(*entry); }))
            entries.emplace_back(*entry);
    }
    return entries;
}

/// One of the programs that lie beside the test's own, spoken to in lines. Its standard error is kept, and
/// shown when it ends badly. It never outlives the test; one that the test has not finished is ended as an
/// operator would end it, by SIGTERM, and still fails the test with a sanitizer's report.
class Process {
public:
    /// How long it may take to answer or to end before it counts as hung.
    static constexpr std::chrono::seconds kPatience{30};

    /// `program` is a name beside the test's own or a path. `environment` changes the test's own, as
    /// `environmentWith` does, for the program alone.
    Process(const std::string& program, std::vector<std::string> arguments,
            const std::vector<std::string>& environment = {})
        : program_(program) {
        arguments.insert(arguments.begin(),
                         program.find('/') == std::string::npos ? besideTheTests(program).string() : program);
        const std::vector<char*> words = execWords(arguments);
        std::vector<std::string> variables = environmentWith(environment);
        const std::vector<char*> environmentWords = execWords(variables);

        int ends[2];
        if (!errors_ || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0)
            throw std::runtime_error("Cannot start " + program);
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            dup2(fileno(errors_.get()), STDERR_FILENO);
            execve(words.front(), words.data(), environmentWords.data());
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        channel_ = ends[0];
    }

    Process(const Process&) = delete;

    ~Process() {
        if (id_ > 0) {
            kill(id_, SIGTERM);
            awaitExit();
            const std::string log = errors();
            if (holdsSanitizerReport(log) || testing::Test::HasFailure()) std::cerr << log;
            if (holdsSanitizerReport(log)) ADD_FAILURE() << program_ << " reported a fault";
        }
        close(channel_);
    }

    void writeLine(std::string line) const {
        line += '\n';
        if (send(channel_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
            throw std::runtime_error("The program has ended");
    }

    std::string readLine() {
        while (unread_.find('\n') == std::string::npos) {
            if (!receive()) throw std::runtime_error("The program has ended");
        }
        std::string line = unread_.substr(0, unread_.find('\n'));
        unread_.erase(0, line.size() + 1);
        return line;
    }

    /// Ends its input, sends it the signal if one is given, and succeeds when it then exits with success and
    /// no sanitizer has reported anything on its standard error. Otherwise that is shown.
    [[nodiscard]] testing::AssertionResult finish(int signal = 0) {
        if (id_ <= 0) return testing::AssertionFailure() << program_ << " was ended already";
        shutdown(channel_, SHUT_WR);
        if (signal != 0) kill(id_, signal);
        while (receive()) {
        }
        const int status = awaitExit();
        const std::string log = errors();
        if (status == 0 && !holdsSanitizerReport(log)) return testing::AssertionSuccess();
        std::cerr << log;
        return testing::AssertionFailure() << program_ << " ended " << describe(status)
                                           << (holdsSanitizerReport(log) ? " and a sanitizer's report" : "");
    }

private:
    /// Its status as `waitpid` gives it; one that hangs is killed.
    int awaitExit() {
        constexpr auto kPoll = std::chrono::milliseconds(10);
        int status = -1;
        for (std::chrono::milliseconds waited{0}; waitpid(id_, &status, WNOHANG) == 0; waited += kPoll) {
            if (waited > kPatience) {
                kill(id_, SIGKILL);
                waitpid(id_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(kPoll);
        }
        id_ = 0;
        return status;
    }

    static std::string describe(int status) {
        if (WIFEXITED(status)) return "with exit code " + std::to_string(WEXITSTATUS(status));
        if (WIFSIGNALED(status)) return "by signal " + std::to_string(WTERMSIG(status));
        return "as it could not be waited for";
    }

    /// All that it wrote to its standard error so far.
    std::string errors() const {
        std::string log;
        char chunk[4096];
        for (off_t at = 0;;) {
            const ssize_t size = pread(fileno(errors_.get()), chunk, sizeof chunk, at);
            if (size <= 0) return log;
            log.append(chunk, size);
            at += size;
        }
    }

    /// False at the end of its output.
    bool receive() {
        pollfd awaited{.fd = channel_, .events = POLLIN};
        if (poll(&awaited, 1, std::chrono::milliseconds(kPatience).count()) == 0)
            throw std::runtime_error("The program hangs");
        char chunk[4096];
        const ssize_t size = read(channel_, chunk, sizeof chunk);
        if (size > 0) unread_.append(chunk, size);
        return size > 0;
    }

    struct Closing {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    /// An unnamed file, gone when closed: a pipe would fill up and stall a program that logs a lot.
    std::unique_ptr<std::FILE, Closing> errors_{std::tmpfile()};
    std::string program_;
    pid_t id_ = 0;
    int channel_ = -1;
    std::string unread_;
};
