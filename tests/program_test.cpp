// Runs the built program as a user would and checks what it writes and returns.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    std::string out;
    int status = -1;
};

// Starts the program with the given arguments and environment, its standard
// output on a pipe (or on the file stdoutPath when given), and waits for it.
Outcome runProgram(const std::vector<std::string>& args, char* const* env = environ,
                   const char* stdoutPath = nullptr)
{
    std::vector<char*> argv;
    std::string program = CATALOGUE_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> fds{};
    EXPECT_EQ(pipe(fds.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    Outcome result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    if (spawned == 0) {
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        while ((count = read(fds[0], buffer.data(), buffer.size())) > 0) {
            result.out.append(buffer.data(), static_cast<std::size_t>(count));
        }
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
    }
    close(fds[0]);
    return result;
}

std::string expectedOutput()
{
    std::ifstream file(CATALOGUE_EXPECTED_OUTPUT, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << CATALOGUE_EXPECTED_OUTPUT;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Program, WritesTheSampleListing)
{
    const Outcome outcome = runProgram({});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, expectedOutput());
}

TEST(Program, IgnoresArgumentsAndEnvironment)
{
    std::string variable = "CATALOGUE=ignored";
    std::array<char*, 2> env{variable.data(), nullptr};
    const std::string expected = expectedOutput();
    for (const Outcome& outcome : {runProgram({"--help"}), runProgram({"-x", "", "a b", "\t"}),
                                   runProgram({}, env.data())}) {
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, expected);
    }
}

TEST(Program, ReportsAnOutputThatCannotBeWritten)
{
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full on this machine";
    }
    EXPECT_NE(runProgram({}, environ, "/dev/full").status, 0);
}

} // namespace
