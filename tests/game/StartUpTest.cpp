/*
 * Starts the built programs as separate processes and checks that a start which cannot succeed
 * ends with a failing status and one line on standard error. Most cases go through run(), which
 * waits for the program to end and returns its status and error text. The last test also keeps a
 * first game alive as a Process, so that a second one meets a profile already in use. Each test
 * has its own temporary profile folder.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

struct Ending {
    // The exit status, or -1 if the program did not exit by itself, for instance when a signal
    // ended it.
    int status;
    std::string errors;
};

/// Runs `program` without a display and with nothing to read, and waits for it to end.
Ending run(const fs::path& program, std::vector<std::string> arguments) {
    // By convention the first argument is the program itself, and execv below also takes its path
    // from there.
    arguments.insert(arguments.begin(), program);
    const std::vector<char*> words = execWords(arguments);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        // Only standard error goes into the pipe. Normal output is dropped, so it cannot mix with
        // the line under test.
        dup2(ends[1], STDERR_FILENO);
        execv(words.front(), words.data());
        // Reached only if execv fails. _exit leaves at once, without running the exit handlers or
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    // While the parent holds the writing end open, read() never reports the end and the loop below
    // would not finish.
    close(ends[1]);
    std::string errors;
    char chunk[4096];
    // Everything is read before waitpid, because a program that fills the pipe would block on
    // writing while the parent waited for it.
    for (ssize_t size; (size = read(ends[0], chunk, sizeof chunk)) > 0;) errors.append(chunk, size);
    close(ends[0]);
    int status = -1;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

class StartUpTest : public testing::Test {
protected:
    TemporaryFolder profile;
};

TEST_F(StartUpTest, WhatStopsTheGameIsToldInOneLineWithAFailingStatus) {
    const std::string folder = profile.path();
    // The ports show the limits: 70000 and 0 are refused by name, while 65535 is accepted and the
    // start gets as far as the missing display.
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"--profile", folder, "--bogus"}, "--bogus"},
        {{"--profile", folder, "--size", "90x90"}, "--size"},
        {{"--profile", folder, "--server", "999.1.1.1"}, "--server"},
        {{"--profile", folder, "--server", "127.0.0.1:70000"}, "--server"},
        {{"--profile", folder, "--server", "127.0.0.1:0"}, "--server"},
        {{"--profile", folder, "--server", "127.0.0.1:65535"}, "no display"},
        {{"--profile", folder, "--config", folder + "/missing.ini"}, "missing.ini"},
        {{"--profile", folder}, "no display"},
    };
    for (const auto& [arguments, says] : cases) {
        SCOPED_TRACE(arguments.back());
        const Ending ending = run(besideTheTests("quiverling"), arguments);
        EXPECT_NE(ending.status, 0);
        // The pattern must match the whole text, and only its end allows a line break, so a second
        // line would fail.
        EXPECT_THAT(ending.errors, MatchesRegex("quiverling: [^\n]+\n"));
        EXPECT_THAT(ending.errors, HasSubstr(says));
    }
    // The cases share one folder, so a single look at the end covers them all.
    EXPECT_TRUE(fs::is_empty(folder)) << "nothing was saved";
}

TEST_F(StartUpTest, AGameWithoutSomeOfItsAssetsSaysSoInOneLine) {
    const fs::path installed = besideTheTests("quiverling-playtest");
    // The assets lie next to the folder that holds the program. The temporary install below copies
    // that layout, with the program in bin.
    const fs::path assets = installed.parent_path().parent_path() / "assets";
    for (const char* lacking : {"", "sprites", "fonts", "audio", "Language", "achievements"}) {
        const TemporaryFolder install;
        fs::create_directory(install.path() / "bin");
        const fs::path program = install.path() / "bin" / "quiverling-playtest";
        fs::copy_file(installed, program);
        // With no name to leave out, no assets folder is made at all, and the message must then
        // speak of sprites. Otherwise every entry but the named one is linked in.
        if (*lacking) {
            fs::create_directory(install.path() / "assets");
            for (const auto& entry : fs::directory_iterator(assets)) {
                if (entry.path().filename() != lacking)
                    fs::create_directory_symlink(entry.path(),
                                                 install.path() / "assets" / entry.path().filename());
            }
        }

        const Ending ending = run(program, {"--profile", install.path() / "profile"});
        EXPECT_NE(ending.status, 0) << lacking;
        EXPECT_THAT(ending.errors, MatchesRegex("quiverling-playtest: [^\n]+ missing [^\n]+\n")) << lacking;
        EXPECT_THAT(ending.errors, HasSubstr(*lacking ? lacking : "sprites"));
    }
}

TEST_F(StartUpTest, ASecondGameOnTheSameProfileIsRefusedInOneLine) {
    Process first("quiverling-playtest", {"--profile", profile.path()});
    // The answer proves that the first game is up and running. Without waiting for it, the two
    // would race for the profile.
    first.writeLine("state");
    ASSERT_THAT(first.readLine(), HasSubstr(R"("ok":true)"));

    const Ending second = run(besideTheTests("quiverling-playtest"), {"--profile", profile.path()});
    EXPECT_NE(second.status, 0);
    EXPECT_THAT(second.errors, MatchesRegex("quiverling-playtest: [^\n]+ in use by another running game\n"));
    EXPECT_TRUE(first.finish());
}

}  // namespace
