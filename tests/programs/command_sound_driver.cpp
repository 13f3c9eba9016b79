// Queues 3.2 s of tones and rests, lets half a second of it play, then runs
// a command that takes a second and a half and waits for it; ends once the
// sound has played. The sound queued beyond what the device holds when the
// wait begins plays only after the command: the layer feeds the device
// nothing while it waits.
#include <string>
#include <vector>

#include "driver_main.h"
#include "screen.h"

namespace {

constexpr double kPieceTicks = 18.2 / 5;   // 200 ms
constexpr int kTones = 8;
constexpr double kToneHz = 800;

void Run(const std::vector<std::string>&)
{
    PlaceWindow(40, 30);   // the window, and with it the sound, has started
    for (int tone = 0; tone < kTones; ++tone) {
        PlayTone(kToneHz, kPieceTicks);
        PlayTone(0, kPieceTicks);
    }
    DelaySeconds(0.5);
    RunCommandAndWait("sleep 1.5");
    DelaySeconds(5);
    EndProgram();
}

}  // namespace

const Driver kDriver{0, {.needsAudio = true}, Run};
