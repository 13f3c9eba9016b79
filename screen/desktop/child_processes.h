// Other programs started by this one: fixed command lines through /bin/sh,
// and the desktop's plain text editor. Every child is reaped, so none is
// left a zombie; a failure is silent, and so are the children: their stdout
// and stderr go nowhere.
#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The editors tried, in order: the names of text_editors.txt.
extern const std::vector<std::string> kTextEditors;

// The first of the programs found as an executable file in one of the
// folders of a PATH-style list, as a full path.
std::optional<std::string> FindOnPath(const std::vector<std::string>& programs, std::string_view pathList);

class ChildProcesses {
public:
    void StartCommand(const std::string& commandLine);
    void RunCommandAndWait(const std::string& commandLine);
    void StartTextEditor();
    // Asks the editor this program started to end, and no other process.
    void CloseTextEditor();
    // Reaps the children that have ended; called regularly by the service loop.
    void ReapFinished();

private:
    std::mutex mutex_;
    std::vector<pid_t> running_;         // started and not yet reaped
    std::optional<pid_t> editor_;        // one of running_ while it is unreaped
};
