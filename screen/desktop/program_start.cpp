#include "program_start.h"

#include <SDL.h>

#include <filesystem>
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

}  // namespace

int ProgramStart(int argc, char** argv, const ProgramOptions& options, void (*logic)())
{
    (void)argc;
    (void)argv;
    EnterProgramFolder();
    std::unique_ptr<OpenAlDevice> device;
    if (options.needsAudio) {
        int exitCode = 0;
        device = OpenAlDevice::Open(exitCode);
        if (!device) {
            return exitCode;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return DesktopBackend::kNoGraphicsMode;
    }
    // Both live until the process ends with _exit, on the window's thread.
    auto* backend = new DesktopBackend(std::move(device));
    auto* layer = new Layer(*backend);
    backend->Attach(*layer);
    InstallLayer(layer);
    std::thread([logic] {
        logic();
        EndProgram();
    }).detach();
    backend->RunWindow();
}
