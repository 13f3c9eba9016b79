// The processor time an idle window costs: the logic sleeps for 10 s while
// the window thread serves the window; run under an X server
// (DISPLAY=... idle_window_bench). Prints the process's CPU time.
#include <sys/resource.h>

#include <cstdio>

#include "program_start.h"
#include "screen.h"

namespace {

constexpr double kIdleSeconds = 10;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void Idle()
{
    SetTextGrid(120, 55);
    PrintText("idle", LineEnd::Yes);
    DelaySeconds(1);
    const double before = CpuSeconds();
    DelaySeconds(kIdleSeconds);
    const double used = CpuSeconds() - before;
    std::printf("idle window: %.3f s of CPU in %.0f s (%.2f %% of one core)\n", used, kIdleSeconds,
                100 * used / kIdleSeconds);
    std::fflush(stdout);   // the program ends without flushing
    EndProgram();
}

}  // namespace

int main(int argc, char** argv)
{
    return ProgramStart(argc, argv, ProgramOptions{}, Idle);
}
