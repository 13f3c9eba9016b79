#include "child_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "x11_windows.h"

extern char** environ;

const std::vector<std::string> kTextEditors = {
#include "text_editors.inc"
};

namespace {

// Started in a session of its own, so it lives on detached from ours, and
// silent: what it writes to its stdout and stderr (the shell's "not found"
// included) goes to /dev/null, never to our terminal.
std::optional<pid_t> Spawn(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t outputs;
    posix_spawn_file_actions_init(&outputs);
    posix_spawn_file_actions_addopen(&outputs, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&outputs, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &outputs, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&outputs);
    posix_spawnattr_destroy(&attributes);
    return failed == 0 ? std::optional<pid_t>(pid) : std::nullopt;
}

// A process file descriptor: readable once the process has ended. Called
// through syscall, as glibc's own wrapper is younger than some systems.
int OpenEndSignal(pid_t pid)
{
    const long descriptor = syscall(SYS_pidfd_open, pid, 0);
    return static_cast<int>(descriptor);
}

std::optional<pid_t> SpawnShell(const std::string& commandLine)
{
    return Spawn("/bin/sh", {"sh", "-c", commandLine});
}

void WaitFor(pid_t pid)
{
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<std::string> FindOnPath(const std::vector<std::string>& programs, std::string_view pathList)
{
    for (const std::string& program : programs) {
        std::size_t start = 0;
        while (start <= pathList.size()) {
            const std::size_t end = std::min(pathList.find(':', start), pathList.size());
            const std::string_view folder = pathList.substr(start, end - start);
            if (!folder.empty()) {
                std::string candidate = std::string(folder) + "/" + program;
                if (access(candidate.c_str(), X_OK) == 0) {
                    return candidate;
                }
            }
            start = end + 1;
        }
    }
    return std::nullopt;
}

ChildProcesses::ChildProcesses() : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ChildProcesses::~ChildProcesses()
{
    if (watcher_.joinable()) {
        watcher_.request_stop();
        WakeWatcher();
        watcher_.join();
    }
    for (const Child& child : running_) {
        if (child.endSignal >= 0) {
            close(child.endSignal);
        }
    }
    for (const int endSignal : reapedSignals_) {
        close(endSignal);
    }
    if (wakeUp_ >= 0) {
        close(wakeUp_);
    }
}

void ChildProcesses::StartCommand(const std::string& commandLine)
{
    if (const std::optional<pid_t> pid = SpawnShell(commandLine)) {
        Track(*pid, false);
    }
}

void ChildProcesses::RunCommandAndWait(const std::string& commandLine)
{
    if (const std::optional<pid_t> pid = SpawnShell(commandLine)) {
        WaitFor(*pid);
    }
}

void ChildProcesses::StartTextEditor()
{
    const char* path = std::getenv("PATH");
    const std::optional<std::string> editor = FindOnPath(kTextEditors, path != nullptr ? path : "");
    if (!editor) {
        return;
    }
    if (const std::optional<pid_t> pid = Spawn(*editor, {*editor})) {
        Track(*pid, true);
    }
}

// Asked as a window manager asks, so that an editor holding unsaved text
// may ask whether to save; only an editor without a window yet gets a
// signal. The editor stays among the running children until it is reaped,
// so its process number cannot be handed to another process meanwhile; the
// X server is asked without the lock held.
void ChildProcesses::CloseTextEditor()
{
    std::optional<pid_t> editor;
    {
        std::lock_guard lock(mutex_);
        editor = editor_;
    }
    if (!editor || x11_windows::AskProcessToClose(*editor)) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (editor_ == editor) {
        kill(*editor, SIGTERM);
    }
}

void ChildProcesses::ReapFinished()
{
    bool reaped = false;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(running_, [this, &reaped](const Child& child) {
            if (waitpid(child.pid, nullptr, WNOHANG) == 0) {
                return false;   // still running
            }
            if (editor_ == child.pid) {
                editor_.reset();
            }
            if (child.endSignal >= 0) {
                reapedSignals_.push_back(child.endSignal);
            }
            reaped = true;
            return true;
        });
    }
    if (reaped) {
        WakeWatcher();
    }
}

// An unreaped child keeps its process number, so the descriptor opened
// after the start is surely the child's. Without a watcher the children
// that ended meanwhile are reaped now.
void ChildProcesses::Track(pid_t pid, bool isTheEditor)
{
    const int endSignal = wakeUp_ >= 0 ? OpenEndSignal(pid) : -1;
    {
        std::lock_guard lock(mutex_);
        running_.push_back({pid, endSignal});
        if (isTheEditor) {
            editor_ = pid;
        }
        if (!watcher_.joinable() && wakeUp_ >= 0) {
            watcher_ = std::jthread([this](std::stop_token stop) { Watch(stop); });
        }
    }
    if (wakeUp_ >= 0) {
        WakeWatcher();
    } else {
        ReapFinished();
    }
}

void ChildProcesses::WakeWatcher()
{
    if (wakeUp_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeUp_, &one, sizeof one);
    }
}

void ChildProcesses::Watch(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        std::vector<pollfd> waits;
        for (const int descriptor : DescriptorsToWatch()) {
            waits.push_back({descriptor, POLLIN, 0});
        }
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR) {
            return;
        }
        std::uint64_t wakeUps = 0;
        [[maybe_unused]] const ssize_t taken = read(wakeUp_, &wakeUps, sizeof wakeUps);
        ReapFinished();
    }
}

std::vector<int> ChildProcesses::DescriptorsToWatch()
{
    std::lock_guard lock(mutex_);
    for (const int endSignal : reapedSignals_) {
        close(endSignal);
    }
    reapedSignals_.clear();
    std::vector<int> descriptors = {wakeUp_};
    for (const Child& child : running_) {
        if (child.endSignal >= 0) {
            descriptors.push_back(child.endSignal);
        }
    }
    return descriptors;
}
