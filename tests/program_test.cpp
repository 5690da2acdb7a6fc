// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Runs the built program as a user would and checks what it writes and returns.
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "program_under_test.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <ios>
#include <istream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    std::string out;
    std::string err;
    int status = -1; // the exit status; -1 if the program did not exit (a crash, say)
};

std::string readAll(int fd)
{
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(fd, buffer.data(), buffer.size())) > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

// Starts command[0] with the rest of command as its arguments and the given
// environment, its standard output on a pipe (or on the file stdoutPath when
// given) and its standard error on another, and waits for it.
Outcome run(std::vector<std::string> command, char* const* env = environ,
            const char* stdoutPath = nullptr)
{
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& arg : command) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> out{};
    std::array<int, 2> err{};
    EXPECT_EQ(pipe(out.data()), 0);
    EXPECT_EQ(pipe(err.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    for (const int pipeEnd : {out[0], out[1], err[0], err[1]}) {
        posix_spawn_file_actions_addclose(&actions, pipeEnd);
    }

    Outcome result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
    if (spawned == 0) {
        // The program's messages are short: reading one pipe to its end, then
        // the other, cannot block it.
        result.out = readAll(out[0]);
        result.err = readAll(err[0]);
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
    }
    close(out[0]);
    close(err[0]);
    return result;
}

// The command that runs the program, emulator first in a cross build, with
// the given arguments after it.
std::vector<std::string> program(std::initializer_list<std::string> arguments = {})
{
    std::vector<std::string> command(programCommand.begin(), programCommand.end());
    command.insert(command.end(), arguments);
    return command;
}

// Where a test cannot run here: a skip, or a failure where every test must
// run (CATALOGUE_REQUIRE_TEST_TOOLS, which CI sets). The caller returns.
void cannotRunHere(const std::string& reason)
{
    if (everyTestMustRun) {
        ADD_FAILURE() << reason << ", and CATALOGUE_REQUIRE_TEST_TOOLS asks every test to run";
    } else {
        GTEST_SKIP() << reason;
    }
}

std::string expectedOutput()
{
    std::ifstream file(expectedOutputFile, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << expectedOutputFile;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Program, WritesTheSampleListing)
{
    const Outcome outcome = run(program());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, expectedOutput());
    EXPECT_EQ(outcome.err, "");
}

TEST(Program, IgnoresArgumentsAndEnvironment)
{
    std::string variable = "CATALOGUE=ignored";
    std::array<char*, 2> env{variable.data(), nullptr};
    const std::string expected = expectedOutput();
    for (const Outcome& outcome : {run(program({"--help"})), run(program({"-x", "", "a b", "\t"})),
                                   run(program(), env.data())}) {
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, expected);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(Program, ReportsAnOutputThatCannotBeWritten)
{
    if (access("/dev/full", W_OK) != 0) {
        cannotRunHere("no /dev/full on this machine");
        return;
    }
    const Outcome outcome = run(program(), environ, "/dev/full");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "catalogue: cannot write to standard output\n");
}

// Splits strace's log of write(2) calls (written with -xx) into the bytes that
// each call wrote to standard output.
std::vector<std::string> writesToStdout(std::istream& log)
{
    static const std::regex call(R"re(^write\(1, "((?:\\x[0-9a-f]{2})*)", \d+\) += \d+$)re");
    std::vector<std::string> writes;
    std::string line;
    while (std::getline(log, line)) {
        std::smatch match;
        if (std::regex_match(line, match, call)) {
            std::string bytes;
            const std::string hex = match[1];
            for (std::size_t i = 0; i < hex.size(); i += 4) {
                bytes += static_cast<char>(std::stoi(hex.substr(i + 2, 2), nullptr, 16));
            }
            writes.push_back(bytes);
        }
    }
    return writes;
}

// A reader of a pipe gets the author's line, the empty line and each work as
// soon as they are written: the listing is flushed after each of them, and
// only then, whatever the stream's buffer would otherwise do.
TEST(Program, FlushesAfterEachRecordLineAndTheEmptyLine)
{
    if (straceProgram == nullptr) {
        cannotRunHere("strace is not installed");
        return;
    }
    const std::string log = testing::TempDir() + "catalogue-writes-" + std::to_string(getpid());
    // LeakSanitizer, in a sanitizer build, cannot run under ptrace; the other
    // runs of the program check it for leaks.
    std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0";
    if (const char* options = std::getenv("ASAN_OPTIONS")) {
        sanitizer = std::string("ASAN_OPTIONS=") + options + ":detect_leaks=0";
    }
    std::vector<std::string> command = {straceProgram, "-qq",         "-E",  sanitizer, "-o",   log,
                                        "-e",          "trace=write", "-xx", "-s",      "65536"};
    const std::vector<std::string> listing = program();
    command.insert(command.end(), listing.begin(), listing.end());
    const Outcome outcome = run(command);
    // A sandbox that forbids ptrace, or a tracer of this test already attached,
    // leaves strace unable to start the program: nothing is known of its flushes.
    if (outcome.status != 0 && outcome.err.find("ptrace") != std::string::npos) {
        cannotRunHere("strace cannot trace here: " + outcome.err);
        return;
    }
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    std::ifstream file(log);
    ASSERT_TRUE(file) << "no strace log in " << log;
    const std::vector<std::string> writes = writesToStdout(file);
    EXPECT_EQ(std::remove(log.c_str()), 0);

    const std::vector<std::string> expected = {
        "Auteur :\nOstrell\tTalun\t10/10/270\n",
        "\n",
        "Livre :\nOstrell\tTalun\t10/10/270\tTreasons\t1/1/304\t100\t0\n",
        "Periodique :\nn/a\tn/a\t0/0/0\tJournal\t1/2/3\t100\t5\t3\t0\n",
        "Multimedia :\nOstrell\tTalun\t10/10/270\tThe sound of ...\t12/11/2017\t90\t2\n",
    };
    EXPECT_EQ(writes, expected);
}

} // namespace
