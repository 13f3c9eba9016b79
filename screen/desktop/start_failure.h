// A program that cannot start on this desktop (no window with OpenGL, no
// sound output) says so itself, in one plain line on its error output that
// names what is missing and where the README helps, and keeps the
// libraries it starts from writing lines of their own.
#pragma once

#include <string>

// What kept the program from starting: why it has no window, or empty; the
// sound's exit code (OpenAlDevice's), or 0.
struct StartFailure {
    std::string noWindow;
    int soundCode = 0;
};

// The exit code of a start without the window's graphics mode.
constexpr int kNoGraphicsMode = 1;

// "<program>: cannot open a window: <why>, and no sound: <why>; see ...".
std::string StartFailureLine(const std::string& program, const StartFailure& failure);

// The sound's code when the sound failed, else the window's.
int StartFailureExitCode(const StartFailure& failure);

// Why no window, after SDL's video could not start with this value of
// DISPLAY (nullptr when it is not set).
std::string NoDisplayReason(const char* display);

// Why no window, after the display DISPLAY names gave none with the
// graphics mode.
std::string NoGraphicsModeReason(const char* display);

// Writes the line, under the program's own name, to the error output.
void ReportStartFailure(const StartFailure& failure);

// Keeps OpenAL Soft's log (unless the user asked for one in
// ALSOFT_LOGLEVEL), ALSA's error lines and SDL's trial of Wayland out of
// the error output. Called before any thread starts.
void QuietenDesktopLibraries();
