// The trainer's memory at the main menu and after 20 restarts from the text
// selection (T V Enter 2 0 R), and on the headless backend also after 20
// restarts that each follow a pass of the clipboard's "PARIS". Prints the
// private memory (what the process alone holds: private clean + private
// dirty pages; clean pages of shared libraries count as private only while
// no other process maps them), the dirty part alone, and the resident memory.
//
//   trainer_memory_bench                 the logic on the headless backend
//   trainer_memory_bench build/bin/trainer
//                                        also the desktop trainer, driven with
//                                        xdotool on the X server of DISPLAY
//                                        (xclip sets the clipboard; sound goes
//                                        to OpenAL Soft's null output)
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

// The trainer writes its log beside itself, so a copy of it runs in the
// bench's own folder.
std::optional<pid_t> StartTrainer(const std::filesystem::path& program, const std::filesystem::path& folder)
{
    const std::filesystem::path copy = folder / program.filename();
    std::error_code error;
    std::filesystem::copy_file(program, copy, error);
    if (error) {
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(copy.c_str(), copy.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid > 0 ? std::optional(pid) : std::nullopt;
}

// A key pressed in the trainer's window, activated first as by a user.
void PressKey(pid_t pid, const std::string& key)
{
    RunShell("window=$(xdotool search --onlyvisible --pid " + std::to_string(pid) +
             " 2>/dev/null | head -n1) && xdotool windowactivate --sync \"$window\" >/dev/null 2>&1;"
             " xdotool key --clearmodifiers " + key);
    std::this_thread::sleep_for(kKeyGap);
}

void MeasureDesktop(const std::string& program)
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::printf("desktop trainer: no DISPLAY, not measured\n");
        return;
    }
    RunShell("printf %s '" + kClipboardText + "' | xclip -selection clipboard");
    TempFolder folder("trainer-memory-bench");
    const std::optional<pid_t> pid = StartTrainer(program, folder.path());
    if (!pid) {
        std::printf("desktop trainer: cannot start %s\n", program.c_str());
        return;
    }
    const std::string pidText = std::to_string(*pid);
    std::this_thread::sleep_for(kStartTime);
    std::printf("desktop trainer %s:\n", program.c_str());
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
    kill(*pid, SIGTERM);
    waitpid(*pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    MeasureHeadless("T V Enter 2 0 R", kRestartAtSelection);
    MeasureHeadless("T V Enter 2 0 T x R (a pass of \"PARIS\")", kRestartAfterPass);
    if (argc > 1) {
        MeasureDesktop(argv[1]);
    }
    return 0;
}
