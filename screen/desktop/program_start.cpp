#include "program_start.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include "desktop_backend.h"
#include "layer.h"
#include "openal_device.h"
#include "screen.h"
#include "start_failure.h"

namespace {

// The program's files (icon, font, send log) are looked for and written
// beside it.
void EnterProgramFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::current_path(executable.parent_path(), error);
    }
}

// glibc's allocator raises its threshold for mapping a block of its own to
// the size of every such block freed, so once a frame-sized block (a
// texture of the window's, say) has been freed, the next ones come from the
// heap, whose freed middle it keeps. Held at its first value, every large
// block is mapped alone and given back to the system when freed.
constexpr int kOwnMappingFromBytes = 128 * 1024;

void GiveLargeBlocksBack()
{
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
}

OpenedAudio OpenAudio()
{
    OpenedAudio opened;
    opened.device = OpenAlDevice::Open(opened.exitCode);
    return opened;
}

// Without the display, the sound's outcome is awaited so that the line
// names both when both are missing.
int FailedVideoStart(std::future<OpenedAudio>& audio)
{
    StartFailure failure{.noWindow = NoDisplayReason(std::getenv("DISPLAY")), .soundCode = 0};
    if (audio.valid()) {
        const OpenedAudio opened = audio.get();
        if (!opened.device) {
            failure.soundCode = opened.exitCode;
        }
    }
    ReportStartFailure(failure);
    return StartFailureExitCode(failure);
}

}  // namespace

int ProgramStart(int argc, char** argv, const ProgramOptions& options, void (*logic)())
{
    (void)argc;
    (void)argv;
    GiveLargeBlocksBack();
    EnterProgramFolder();
    QuietenDesktopLibraries();
    std::future<OpenedAudio> audio;
    if (options.needsAudio) {
        audio = std::async(std::launch::async, OpenAudio);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return FailedVideoStart(audio);
    }
    // Both live until the process ends with _exit, on the window's thread.
    auto* backend = new DesktopBackend(std::move(audio));
    auto* layer = new Layer(*backend);
    backend->Attach(*layer);
    InstallLayer(layer);
    std::thread([logic] {
        logic();
        EndProgram();
    }).detach();
    backend->RunWindow();
}
