/*
 * Tests the child-process helper with real shell scripts in a folder of each test's own: finding a
 * program on a PATH string, running a command and waiting for it, starting commands in the
 * background and reaping them, keeping children's output off this process's stdout and stderr, and
 * closing only the editor it started. The editor tests put a script named as the first of
 * kTextEditors first on PATH and restore PATH right after StartTextEditor, so they rely on the
 * lookup happening during that call.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "child_processes.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class ChildFolder : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder_); }
    void TearDown() override { fs::remove_all(folder_); }

    void MakeProgram(const std::string& folder, const std::string& name)
    {
        fs::create_directories(folder_ / folder);
        const fs::path path = folder_ / folder / name;
        std::ofstream(path) << "#!/bin/sh\n";
        // owner_all gives execute permission, which FindOnPath needs to take the file.
        fs::permissions(path, fs::perms::owner_all);
    }

    // Named after the running test, so that no two tests share a folder.
    fs::path folder_ = fs::path(testing::TempDir())
        / ("children_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ChildFolder, FindOnPathTakesTheFirstProgramOfTheListThatExists)
{
    MakeProgram("one", "xedit");
    MakeProgram("two", "mousepad");
    // Present in folder one but not executable.
    std::ofstream(folder_ / "one" / "gedit") << "not executable";
    // The search path holds a missing folder and an empty entry (the "::") before the real
    // folders.
    const std::string path = (folder_ / "none").string() + "::" + (folder_ / "one").string() + ":"
        + (folder_ / "two").string();
    // With the full list the answer is mousepad in two, though one comes earlier on the path and
    // holds an executable xedit and a non-executable gedit.
    EXPECT_EQ(FindOnPath(kTextEditors, path), (folder_ / "two" / "mousepad").string());
    EXPECT_EQ(FindOnPath({"xedit"}, path), (folder_ / "one" / "xedit").string());
    EXPECT_EQ(FindOnPath(kTextEditors, (folder_ / "none").string()), std::nullopt);
    // An empty path finds nothing.
    EXPECT_EQ(FindOnPath(kTextEditors, ""), std::nullopt);
}

TEST_F(ChildFolder, RunCommandAndWaitReturnsAfterTheCommandEnded)
{
    ChildProcesses children;
    const fs::path mark = folder_ / "mark";
    // The mark is written only after 0.2 s, so it can be read here only if the call waited for the
    // command's end.
    children.RunCommandAndWait("sleep 0.2; echo done > '" + mark.string() + "'");
    std::ifstream file(mark);
    std::string text;
    std::getline(file, text);
    EXPECT_EQ(text, "done");
}

TEST_F(ChildFolder, StartedCommandsAreReapedSoNoZombieRemains)
{
    ChildProcesses children;
    const fs::path mark = folder_ / "mark";
    children.StartCommand("echo started > '" + mark.string() + "'");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(mark) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(mark));
    // The shell may still be running after it wrote the mark; the pause gives it time to exit
    // before reaping.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    children.ReapFinished();
    // waitpid(-1) failing with ECHILD means no child is left at all, neither running nor a zombie.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// While it lives, this process's stdout and stderr go into one file.
class CapturedOutput {
public:
    explicit CapturedOutput(const fs::path& file)
    {
        // Flushes every stdio stream first, so text buffered earlier does not end up in the file.
        std::fflush(nullptr);
        const int captured = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Descriptors 1 and 2 themselves are replaced, so children that inherit them write into
        // the file too.
        dup2(captured, STDOUT_FILENO);
        dup2(captured, STDERR_FILENO);
        close(captured);
    }
    ~CapturedOutput()
    {
        // Flushes what was buffered during the capture into the file before the original
        // descriptors come back.
        std::fflush(nullptr);
        dup2(savedOut_, STDOUT_FILENO);
        dup2(savedError_, STDERR_FILENO);
        close(savedOut_);
        close(savedError_);
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

private:
    // Member initializers run before the constructor's body, so the original descriptors are saved
    // before dup2 replaces them.
    int savedOut_ = dup(STDOUT_FILENO);
    int savedError_ = dup(STDERR_FILENO);
};

bool AppearsWithin5Seconds(const fs::path& file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fs::exists(file);
}

TEST_F(ChildFolder, CommandsAndTheEditorWriteNothingToOurOutput)
{
    const fs::path output = folder_ / "output";
    const fs::path started = folder_ / "started";
    const fs::path edited = folder_ / "edited";
    // Writes to stdout, to stderr, and makes the shell report a missing program on stderr.
    const std::string noisy = "echo out; echo error >&2; ./no-such-program; ";
    fs::create_directories(folder_ / "bin");
    const fs::path editor = folder_ / "bin" / kTextEditors.front();
    // The fake editor makes the same noise and then writes the edited mark.
    std::ofstream(editor) << "#!/bin/sh\n" << noisy << "echo > '" << edited.string() << "'\n";
    fs::permissions(editor, fs::perms::owner_all);
    const std::string savedPath = std::getenv("PATH");
    setenv("PATH", ((folder_ / "bin").string() + ":" + savedPath).c_str(), 1);

    ChildProcesses children;
    bool startedRan = false;
    bool editorRan = false;
    {
        const CapturedOutput captured(output);
        children.RunCommandAndWait(noisy);
        children.StartCommand(noisy + "echo > '" + started.string() + "'");
        children.StartTextEditor();
        // Restored inside the block, once StartTextEditor has been called.
        setenv("PATH", savedPath.c_str(), 1);
        startedRan = AppearsWithin5Seconds(started);
        editorRan = AppearsWithin5Seconds(edited);
    }
    ASSERT_TRUE(startedRan);
    ASSERT_TRUE(editorRan);
    // An empty file means none of the three children wrote anything through this process's
    // descriptors.
    EXPECT_EQ(FileBytes(output), "");
    // Waits for every child left, so none outlives the test; the loop ends when waitpid finds no
    // child.
    while (waitpid(-1, nullptr, 0) > 0) {   // both end by themselves
    }
}

// Waits until the file holds a process number.
pid_t ReadPid(const fs::path& file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    pid_t pid = 0;
    while (pid == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // pid stays 0 while the file is missing or not yet written; after 5 s the result is 0.
        std::ifstream(file) >> pid;
    }
    return pid;
}

bool Reaped(ChildProcesses& children, pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        children.ReapFinished();
        // Signal 0 only checks whether the process exists; a zombie still does, so ESRCH comes
        // only once the child has been reaped.
        if (kill(pid, 0) != 0 && errno == ESRCH) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(ChildFolder, CloseTextEditorEndsOnlyTheEditorItStarted)
{
    const fs::path editorPid = folder_ / "editor.pid";
    const fs::path otherPid = folder_ / "other.pid";
    fs::create_directories(folder_ / "bin");
    // Named as the first editor of the list, in the first folder of PATH.
    const fs::path editor = folder_ / "bin" / kTextEditors.front();
    // exec keeps the process number written by $$, so the recorded pid is the sleeping editor
    // itself.
    std::ofstream(editor) << "#!/bin/sh\necho $$ > '" << editorPid.string() << "'\nexec sleep 30\n";
    fs::permissions(editor, fs::perms::owner_all);
    const std::string savedPath = std::getenv("PATH");
    setenv("PATH", ((folder_ / "bin").string() + ":" + savedPath).c_str(), 1);

    ChildProcesses children;
    children.StartTextEditor();
    setenv("PATH", savedPath.c_str(), 1);
    // Started as an ordinary command, with the same trick, so it must survive CloseTextEditor.
    children.StartCommand("echo $$ > '" + otherPid.string() + "'; exec sleep 30");
    const pid_t editorProcess = ReadPid(editorPid);
    const pid_t otherProcess = ReadPid(otherPid);
    ASSERT_GT(editorProcess, 0);
    ASSERT_GT(otherProcess, 0);

    children.ReapFinished();
    // The editor must still be alive, so that its end below is the work of CloseTextEditor.
    ASSERT_EQ(kill(editorProcess, 0), 0) << "the editor ended by itself";
    children.CloseTextEditor();
    EXPECT_TRUE(Reaped(children, editorProcess));
    EXPECT_EQ(kill(otherProcess, 0), 0);

    // Kills the other command so that no process outlives the test.
    kill(otherProcess, SIGKILL);
    EXPECT_TRUE(Reaped(children, otherProcess));
}

}  // namespace
