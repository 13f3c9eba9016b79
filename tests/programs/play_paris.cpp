// Plays the Morse letters of "PARIS " at 12 WPM on the default audio output,
// waits for the sound to end and quits; the tone timing test records it.
#include <string>
#include <string_view>
#include <vector>

#include "driver_main.h"
#include "screen.h"

namespace {

constexpr double kDashTicks = 65.7492 / 12;
constexpr double kDotTicks = kDashTicks / 3;
constexpr double kWordGapTicks = kDashTicks * 4 / 3;
constexpr double kToneHz = 800;

void PlayLetter(std::string_view code)
{
    for (std::size_t i = 0; i < code.size(); ++i) {
        PlayTone(kToneHz, code[i] == '.' ? kDotTicks : kDashTicks);
        PlayTone(0, i + 1 < code.size() ? kDotTicks : kDashTicks);
    }
}

void PlayParis(const std::vector<std::string>&)
{
    for (std::string_view code : {".--.", ".-", ".-.", "..", "..."}) {
        PlayLetter(code);
    }
    PlayTone(0, kWordGapTicks);
    DelaySeconds(1.5);
    EndProgram();
}

}  // namespace

const Driver kDriver{0, {.needsAudio = true}, PlayParis};
