#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

/// One of the programs that lie beside the test's own, spoken to in lines. It never outlives the test.
class Process {
public:
    /// How long it may take to answer or to end before it counts as hung.
    static constexpr std::chrono::seconds kPatience{30};

    Process(const std::string& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), besideTheTests(program));
        const std::vector<char*> words = execWords(arguments);

        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0)
            throw std::runtime_error("Cannot start " + program);
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            execv(words.front(), words.data());
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        channel_ = ends[0];
    }

    Process(const Process&) = delete;

    ~Process() {
        if (id_ > 0) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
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

    /// Ends its input, sends it the signal if one is given, and says whether it then exited with success.
    [[nodiscard]] bool finish(int signal = 0) {
        shutdown(channel_, SHUT_WR);
        kill(id_, signal);
        while (receive()) {
        }
        int status = -1;
        waitpid(std::exchange(id_, 0), &status, 0);
        return status == 0;
    }

private:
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

    pid_t id_ = 0;
    int channel_ = -1;
    std::string unread_;
};
