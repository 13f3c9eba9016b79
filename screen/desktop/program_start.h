// Starts a program on the desktop: the program's folder becomes the working
// directory, the audio output is opened when the program needs it (exit code
// 111 without a device, 222 without a context), the logic runs on a thread of
// its own, and the window, its events, the frames and the audio feeding run
// on the calling thread until the program ends.
#pragma once

struct ProgramOptions {
    bool needsAudio = false;
};

int ProgramStart(int argc, char** argv, const ProgramOptions& options, void (*logic)());
