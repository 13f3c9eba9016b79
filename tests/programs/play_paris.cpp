// Plays the Morse letters of "PARIS " at 12 WPM on the default audio output,
// waits for the sound to end and quits; the tone timing test records it.
#include <string_view>

#include "program_start.h"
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

void PlayParis()
{
    for (std::string_view code : {".--.", ".-", ".-.", "..", "..."}) {
        PlayLetter(code);
    }
    PlayTone(0, kWordGapTicks);
    DelaySeconds(1.5);
    EndProgram();
}

}  // namespace

int main(int argc, char** argv)
{
    return ProgramStart(argc, argv, {.needsAudio = true}, PlayParis);
}
