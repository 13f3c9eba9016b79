// The trainer's memory at the main menu and after 20 restarts from the text
// selection (T V Enter 2 0 R), and on the headless backend also after 20
// restarts that each follow a pass of the clipboard's "PARIS". Prints the
// private memory (what the process alone holds: private clean + private
// dirty pages; clean pages of shared libraries count as private only while
// no other process maps them), the dirty part alone, and the resident memory.
//
//   trainer_memory_bench                 the logic on the headless backend
//   trainer_memory_bench build/bin/trainer
//                                        also the desktop trainer, run from
//                                        its folder and driven with xdotool
//                                        on the X server of DISPLAY (xclip
//                                        owns the clipboard; sound goes to
//                                        OpenAL Soft's null output), beside
//                                        the bare window of this program's
//                                        folder (bare_window), the reference
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "headless.h"
#include "temp_folder.h"
#include "trainer.h"

namespace {

constexpr int kRestarts = 20;
const Text kClipboardText = "PARIS";
// The main menu waits for its key with the cursor here.
constexpr int kMenuCursorRow = 8;
constexpr int kMenuCursorColumn = 66;

struct Memory {
    long privateKb = 0;
    long dirtyKb = 0;
    long residentKb = 0;
};

long FieldKb(const std::string& line, const std::string& name)
{
    return line.rfind(name, 0) == 0 ? std::strtol(line.c_str() + name.size(), nullptr, 10) : 0;
}

Memory MemoryOf(const std::string& pid)
{
    std::ifstream rollup("/proc/" + pid + "/smaps_rollup");
    Memory memory;
    std::string line;
    while (std::getline(rollup, line)) {
        memory.residentKb += FieldKb(line, "Rss:");
        memory.privateKb += FieldKb(line, "Private_Clean:") + FieldKb(line, "Private_Dirty:");
        memory.dirtyKb += FieldKb(line, "Private_Dirty:");
    }
    return memory;
}

void PrintMemory(const char* where, const Memory& memory)
{
    std::printf("  %-22s private %6.1f MB (dirty %6.1f MB), resident %6.1f MB\n", where,
                static_cast<double>(memory.privateKb) / 1024, static_cast<double>(memory.dirtyKb) / 1024,
                static_cast<double>(memory.residentKb) / 1024);
}

// ---- the headless backend -------------------------------------------------

// The keys from the main menu back to it, as the main menu's T and the text
// source's V choose the clipboard, Enter takes it and 2 0 set 20 WPM; then R
// at the text selection, or T (the text) and a key to start the pass and R
// at the post-send menu.
const std::vector<Text> kRestartAtSelection = {"T", "V", "\r", "2", "0", "R"};
const std::vector<Text> kRestartAfterPass = {"T", "V", "\r", "2", "0", "T", "x", "R"};

void MeasureHeadless(const char* what, const std::vector<Text>& keys)
{
    TempFolder folder("trainer-memory-bench");
    HeadlessSession session(folder.path());
    HeadlessBackend& machine = session.machine();
    machine.SetClipboard(kClipboardText);
    for (int restart = 0; restart < kRestarts; ++restart) {
        for (const Text& key : keys) {
            machine.KeyWhenWaiting(key);
        }
    }
    std::vector<Memory> atMenu;
    machine.OnSleep([&](Layer& layer, Waiting why) {
        const bool menuWaits = why == Waiting::ForKey && layer.grid.CursorRow() == kMenuCursorRow &&
                               layer.grid.CursorColumn() == kMenuCursorColumn;
        if (menuWaits) {
            atMenu.push_back(MemoryOf("self"));
        }
    });
    session.Run(RunTrainer);
    std::printf("headless trainer, %s: %zu main-menu waits, %zu pieces played\n", what, atMenu.size(),
                machine.Tones().size());
    if (atMenu.empty()) {
        return;
    }
    PrintMemory("at the main menu", atMenu.front());
    for (std::size_t restart = 5; restart < atMenu.size(); restart += 5) {
        PrintMemory(("after " + std::to_string(restart) + " restarts").c_str(), atMenu[restart]);
    }
}

// ---- the desktop trainer ------------------------------------------------------

constexpr auto kStartTime = std::chrono::seconds(3);
constexpr auto kKeyGap = std::chrono::milliseconds(300);

int RunShell(const std::string& command)
{
    return std::system(command.c_str());
}

// Started as it is, from its own folder (the screen font beside it makes
// the trainer's window its real size); sound goes to OpenAL Soft's null
// output. The restarts send no pass, so the send log there stays as it was.
std::optional<pid_t> Start(const std::filesystem::path& program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid > 0 ? std::optional(pid) : std::nullopt;
}

void End(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// xclip owns the clipboard with the text until it is ended; it runs in the
// foreground, silent, so that it is this program's child and holds none of
// its outputs open.
std::optional<pid_t> OwnClipboard(const Text& text)
{
    int input[2];
    if (pipe(input) != 0) {
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(input[0], STDIN_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(input[0]);
        close(input[1]);
        close(nowhere);
        execlp("xclip", "xclip", "-selection", "clipboard", "-quiet", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    const bool written = write(input[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(input[1]);
    if (pid <= 0) {
        return std::nullopt;
    }
    if (!written) {
        End(pid);
        return std::nullopt;
    }
    return pid;
}

// A key pressed in the trainer's window, activated first as by a user.
void PressKey(pid_t pid, const std::string& key)
{
    RunShell("window=$(xdotool search --onlyvisible --pid " + std::to_string(pid) +
             " 2>/dev/null | head -n1) && xdotool windowactivate --sync \"$window\" >/dev/null 2>&1;"
             " xdotool key --clearmodifiers " + key);
    std::this_thread::sleep_for(kKeyGap);
}

// The bare window with its one full texture, the reference, runs beside the
// trainer all along: the pages of the libraries both map count as shared
// for both, not as private for whichever runs alone.
void MeasureDesktop(const std::filesystem::path& trainer, const std::filesystem::path& bareWindow)
{
    const std::optional<pid_t> clipboardOwner = OwnClipboard(kClipboardText);
    const std::optional<pid_t> bare = Start(bareWindow);
    const std::optional<pid_t> pid = Start(trainer);
    if (clipboardOwner && bare && pid) {
        const std::string pidText = std::to_string(*pid);
        std::this_thread::sleep_for(kStartTime);
        std::printf("desktop trainer %s, beside the bare window %s:\n", trainer.c_str(), bareWindow.c_str());
        PrintMemory("bare window", MemoryOf(std::to_string(*bare)));
        PrintMemory("at the main menu", MemoryOf(pidText));
        for (int restart = 1; restart <= kRestarts; ++restart) {
            for (const char* key : {"t", "v", "Return", "2", "0", "r"}) {
                PressKey(*pid, key);
            }
            std::this_thread::sleep_for(kStartTime);
            if (restart % 5 == 0) {
                PrintMemory(("after " + std::to_string(restart) + " restarts").c_str(), MemoryOf(pidText));
            }
        }
        PrintMemory("bare window", MemoryOf(std::to_string(*bare)));
    } else {
        std::printf("desktop trainer: cannot start xclip, %s or %s\n", bareWindow.c_str(), trainer.c_str());
    }
    for (const std::optional<pid_t>& started : {pid, bare, clipboardOwner}) {
        if (started) {
            End(*started);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    MeasureHeadless("T V Enter 2 0 R", kRestartAtSelection);
    MeasureHeadless("T V Enter 2 0 T x R (a pass of \"PARIS\")", kRestartAfterPass);
    if (argc <= 1) {
        return 0;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::printf("desktop trainer: no DISPLAY, not measured\n");
        return 0;
    }
    MeasureDesktop(argv[1], std::filesystem::canonical(argv[0]).parent_path() / "bare_window");
    return 0;
}
