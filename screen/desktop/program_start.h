// Starts a program on the desktop: the program's folder becomes the working
// directory, the audio output is opened when the program needs it, on a
// thread of its own while SDL starts (exit code 111 without a device, 222
// without a context, before any window), the logic runs on a thread of its
// own, and the window, its events and the frames run on the calling thread
// until the program ends.
#pragma once

struct ProgramOptions {
    bool needsAudio = false;
};

int ProgramStart(int argc, char** argv, const ProgramOptions& options, void (*logic)());
