// The trainer's heavy steps on the headless backend: folding a text of the
// full 1,024,000-key capacity, emptying the keys after Esc, the memory at the
// main menu, and a whole pass of that text at 60 WPM from the first key to
// the end rest.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless.h"
#include "keying.h"
#include "morse_table.h"
#include "send_pass.h"
#include "trainer.h"

namespace {

// The limit handed to the simulated clock before the full pass; 100 × 3600 × 1000 = 360,000,000
// ms, and the LL suffix makes the whole product 64-bit.
constexpr std::int64_t kHundredHoursMs = 100LL * 3600 * 1000;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reads the "VmRSS:" line of /proc/self/status; strtol skips the spaces after the tag and stops at
// " kB". Returns -1 when the file cannot be read or has no such line.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// ru_maxrss is the peak for the whole process, in kilobytes on Linux, so it covers all three
// measurements run before it.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Repeats "PARIS " until the text reaches the capacity, then cuts it to exactly that length. For
// example, 1,024,000 = 6 × 170,666 + 4, so the text ends in "PARI".
Text FullText()
{
    Text text;
    while (text.size() < TrainerState::kPassKeyCapacity) {
        text += "PARIS ";
    }
    text.resize(TrainerState::kPassKeyCapacity);
    return text;
}

void PrepareFastPass(TrainerState& state)
{
    state.toneHz = 800;
    state.wpm = 60;
    state.beaconSeconds = 5;
    state.echoMode = "J";
    state.modeKey = "T";
    state.sendMode = 1;
    state.selection = 1;
    state.passText = FullText();
    // passLength is taken from the text itself so the two always agree.
    state.passLength = static_cast<int>(state.passText.size());
}

void MeasureMainMenu()
{
    HeadlessSession session(std::filesystem::current_path());
    long atMenu = -1;
    // The run's state lives while the main menu waits for its key.
    session.machine().OnSleep([&](Layer&, Waiting why) {
        // Each wait for a key overwrites the reading, so the printed value comes from the last
        // such wait; it stays -1 if none happened.
        if (why == Waiting::ForKey) {
            atMenu = ResidentKilobytes();
        }
    });
    session.Run(RunTrainer);
    std::printf("resident memory at the main menu: %ld kB\n", atMenu);
}

void MeasureFoldAndAbort()
{
    HeadlessSession session(std::filesystem::current_path());
    TrainerState state;
    PrepareFastPass(state);
    double foldMs = 0;
    double abortMs = 0;
    session.Run([&] {
        auto start = std::chrono::steady_clock::now();
        FoldToKeys(state);
        foldMs = MillisecondsSince(start);
        start = std::chrono::steady_clock::now();
        // AbortPass is timed right after FoldToKeys, so it empties the full set of entries the
        // fold just made.
        AbortPass(state, false);
        abortMs = MillisecondsSince(start);
    });
    std::printf("FoldToKeys of %d bytes: %.2f ms\n", TrainerState::kPassKeyCapacity, foldMs);
    std::printf("AbortPass over %d entries: %.2f ms\n", TrainerState::kPassKeyCapacity, abortMs);
}

void MeasureFullPass()
{
    HeadlessSession session(std::filesystem::current_path());
    session.machine().SetTimeLimit(kHundredHoursMs);
    TrainerState state;
    PrepareFastPass(state);
    // Must follow PrepareFastPass, so the element timing follows the 60 WPM set there.
    SetElementTiming(state);
    const auto start = std::chrono::steady_clock::now();
    session.Run([&] { SendPass(state); });
    // NowMs is divided by 3,600,000 to give hours; 7,200,000 ms prints as 2.0 h.
    std::printf("a pass of %d characters at 60 WPM: %.0f ms of real time, %.1f h of simulated sound, "
                "%zu pieces\n",
                TrainerState::kPassKeyCapacity, MillisecondsSince(start),
                static_cast<double>(session.machine().NowMs()) / 3'600'000, session.machine().Tones().size());
}

}  // namespace

int main()
{
    char folder[] = "/tmp/trainer-bench-XXXXXX";
    // mkdtemp fills in the X's and creates the folder. The chdir makes each HeadlessSession built
    // on current_path work inside it, and the folder is removed at the end.
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        return 1;
    }
    MeasureMainMenu();
    MeasureFoldAndAbort();
    MeasureFullPass();
    std::printf("peak resident memory: %ld kB\n", PeakKilobytes());
    std::filesystem::remove_all(folder);
    return 0;
}
