// Other programs started by this one: fixed command lines through /bin/sh,
// and the desktop's plain text editor. Every child is reaped as it ends, so
// none is left a zombie; a failure is silent, and so are the children:
// their stdout and stderr go nowhere.
#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The editors tried, in order: the names of text_editors.txt.
extern const std::vector<std::string> kTextEditors;

// The first of the programs found as an executable file in one of the
// folders of a PATH-style list, as a full path.
std::optional<std::string> FindOnPath(const std::vector<std::string>& programs, std::string_view pathList);

// A thread of its own, started with the first child, sleeps until one of
// the children ends (through a process file descriptor of each) and reaps
// it; nothing wakes it while they run. A child whose descriptor cannot be
// had is reaped as another one starts or ends.
class ChildProcesses {
public:
    ChildProcesses();
    // Stops the watching; children still running are left to run.
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    void StartCommand(const std::string& commandLine);
    void RunCommandAndWait(const std::string& commandLine);
    void StartTextEditor();
    // Asks the editor this program started to end, and no other process.
    void CloseTextEditor();
    // Reaps the children that have ended; the watching thread calls it as
    // each one ends.
    void ReapFinished();

private:
    struct Child {
        pid_t pid;
        int endSignal;   // its process file descriptor, readable once it ended; -1 without
    };

    void Track(pid_t pid, bool isTheEditor);
    void WakeWatcher();
    void Watch(std::stop_token stop);
    // The watcher alone closes descriptors, between its waits, so none it
    // waits on is closed (and its number given to another file) meanwhile.
    std::vector<int> DescriptorsToWatch();

    std::mutex mutex_;
    std::vector<Child> running_;         // started and not yet reaped
    std::optional<pid_t> editor_;        // one of running_ while it is unreaped
    std::vector<int> reapedSignals_;     // end signals of reaped children, still open
    int wakeUp_;                         // an event counter that wakes the watcher; -1 without
    std::jthread watcher_;
};
