#include "program_start.h"

#include <SDL.h>

#include <filesystem>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include "desktop_backend.h"
#include "layer.h"
#include "openal_device.h"
#include "screen.h"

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

OpenedAudio OpenAudio()
{
    OpenedAudio opened;
    opened.device = OpenAlDevice::Open(opened.exitCode);
    return opened;
}

// Without sound and without the window, the sound's exit code is given, as
// when the sound fails alone.
int FailedStartCode(std::future<OpenedAudio>& audio)
{
    if (audio.valid()) {
        const OpenedAudio opened = audio.get();
        if (!opened.device) {
            return opened.exitCode;
        }
    }
    return DesktopBackend::kNoGraphicsMode;
}

}  // namespace

int ProgramStart(int argc, char** argv, const ProgramOptions& options, void (*logic)())
{
    (void)argc;
    (void)argv;
    EnterProgramFolder();
    std::future<OpenedAudio> audio;
    if (options.needsAudio) {
        audio = std::async(std::launch::async, OpenAudio);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return FailedStartCode(audio);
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
