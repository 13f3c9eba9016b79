/*
 * Composes the one-line message of a failed start and picks the exit code: the sound's code, when
 * set, wins over kNoGraphicsMode.
 */
#include "start_failure.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "openal_device.h"

namespace {

constexpr const char* kReadmeHelp = "see \"What it needs\" in README.md";
constexpr const char* kWavFileHelp = ", also for a WAV file instead";

std::string NoSoundReason(int soundCode)
{
    // Any nonzero code other than kNoContext reads as no device, kNoDevice included.
    return soundCode == OpenAlDevice::kNoContext ? "the sound output gives no audio context"
                                                 : "OpenAL Soft can open no sound output";
}

// Swallows every ALSA error line; its signature is the one ALSA's error handler takes.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::string StartFailureLine(const std::string& program, const StartFailure& failure)
{
    std::string line = program + ": ";
    // With both failures the line reads "p: cannot open a window: why, and no sound: why; see
    // ..."; with sound alone the window part is left out.
    if (!failure.noWindow.empty()) {
        line += "cannot open a window: " + failure.noWindow;
        if (failure.soundCode != 0) {
            line += ", and ";
        }
    }
    if (failure.soundCode != 0) {
        line += "no sound: " + NoSoundReason(failure.soundCode);
    }
    line += "; ";
    line += kReadmeHelp;
    if (failure.soundCode != 0) {
        line += kWavFileHelp;
    }
    return line;
}

int StartFailureExitCode(const StartFailure& failure)
{
    return failure.soundCode != 0 ? failure.soundCode : kNoGraphicsMode;
}

std::string NoDisplayReason(const char* display)
{
    // An empty DISPLAY counts as not set.
    if (display == nullptr || *display == '\0') {
        return "no X display (DISPLAY is not set)";
    }
    return "the X display " + std::string(display) + " cannot be reached";
}

std::string NoGraphicsModeReason(const char* display)
{
    return "the X display " + std::string(display) + " gives no OpenGL window with a depth buffer";
}

void ReportStartFailure(const StartFailure& failure)
{
    // program_invocation_short_name is glibc's name of the program without its directory.
    const std::string line = StartFailureLine(program_invocation_short_name, failure) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

// The window is an X11 one (the clipboard is read through Xlib too), so SDL
// need not try Wayland, whose library complains when it finds no session.
void QuietenDesktopLibraries()
{
    // The last argument 0 leaves a log level the user already set alone.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaError);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}
