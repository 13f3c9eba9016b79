// Children are reaped as they end, with nobody asking: a command or an
// editor that ends while the program sleeps leaves no zombie behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "child_processes.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Bound for both polls below, far longer than the 0.2 s each watched child sleeps, so a timeout
// means the child was not reaped rather than slow.
constexpr auto kPatience = std::chrono::seconds(5);

// Waits until the file holds a process number.
pid_t ReadPid(const fs::path& file)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    pid_t pid = 0;
    // Polls every 10 ms; an absent or still empty file leaves pid at 0, so the loop ends at the
    // first nonzero number, or at the deadline with 0.
    while (pid == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(file) >> pid;
    }
    return pid;
}

// An ended child that is not reaped stays in the process table as a zombie.
bool GoneFromTheProcessTable(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        // On Linux a zombie keeps its /proc entry until its parent reaps it, so the entry
        // vanishing shows the reaping.
        if (!fs::exists("/proc/" + std::to_string(pid))) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

struct Start {
    const char* what;
    // Starts the children through the object under test; the child to watch writes its number into
    // pidFile, by its own command or through the fake editor script.
    std::function<void(ChildProcesses&, const fs::path& pidFile)> start;
    friend void PrintTo(const Start& start, std::ostream* out) { *out << start.what; }
};

class ChildReaping : public testing::TestWithParam<Start> {
protected:
    TempFolder folder_{"child-reaping"};
};

TEST_P(ChildReaping, AChildThatEndsIsReapedWithoutBeingAskedFor)
{
    const fs::path pidFile = folder_.path() / "child.pid";
    const std::string savedPath = std::getenv("PATH");
    fs::create_directories(folder_.path() / "bin");
    const fs::path editor = folder_.path() / "bin" / kTextEditors.front();
    // The fake editor writes its shell's pid and then execs sleep, so that pid is the process that
    // ends; PATH lists its folder first so the editor start finds it.
    std::ofstream(editor) << "#!/bin/sh\necho $$ > '" << pidFile.string() << "'\nexec sleep 0.2\n";
    fs::permissions(editor, fs::perms::owner_all);
    setenv("PATH", ((folder_.path() / "bin").string() + ":" + savedPath).c_str(), 1);

    ChildProcesses children;
    GetParam().start(children, pidFile);
    // PATH is put back once the children are started, and the test never waits on the child
    // itself, so only ChildProcesses can clear it.
    setenv("PATH", savedPath.c_str(), 1);
    const pid_t child = ReadPid(pidFile);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(GoneFromTheProcessTable(child));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ChildReaping,
    testing::Values(
        Start{"Command",
              [](ChildProcesses& children, const fs::path& pidFile) {
                  children.StartCommand("echo $$ > '" + pidFile.string() + "'; exec sleep 0.2");
              }},
        Start{"Editor", [](ChildProcesses& children, const fs::path&) { children.StartTextEditor(); }},
        Start{"SecondCommandWhileTheFirstRuns",
              [](ChildProcesses& children, const fs::path& pidFile) {
                  // This child still sleeps when the next one ends, so the second must be reaped
                  // while another child runs.
                  children.StartCommand("exec sleep 2");
                  children.StartCommand("echo $$ > '" + pidFile.string() + "'; exec sleep 0.2");
              }}),
    [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.what); });

}  // namespace
