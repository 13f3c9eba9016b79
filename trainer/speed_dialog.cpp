// The sending speed in words per minute, two key presses; outside 4 to 60 it
// is 10. The element timing follows from it.
#include "speed_dialog.h"

#include "keying.h"
#include "screen_writing.h"

namespace {

constexpr float kDefaultWpm = 10;
constexpr float kSlowestWpm = 4;
constexpr float kFastestWpm = 60;

void DrawSpeedPrompt()
{
    PrintPieces({
        {kLightGrey, "Adas sebessege WPM (PARIS) "},
        {kLightGreen, "04-15 "},
        {kLightGrey, "(max "},
        {kLightGreen, "60"},
        {kLightGrey, "): "},
    });
    SetTextColor(kLightGreen);
}

}  // namespace

void SpeedDialog(TrainerState& state)
{
    PrintLineEnds(1);
    DrawSpeedPrompt();
    // Not rounded: a fraction such as ".5" stays one and fails the range test.
    state.wpm = static_cast<float>(ParseNumber(ReadKeys(2)));
    SetTextColor(kLightCyan);
    if (state.wpm < kSlowestWpm || state.wpm > kFastestWpm) {
        state.wpm = kDefaultWpm;
        PrintText("10 WPM", LineEnd::Yes);
    } else {
        PrintText(JoinText(JoinText(FormatNumber(state.wpm), " "), " WPM"), LineEnd::Yes);
    }
    SetElementTiming(state);
    SetTextColor(kLightGrey);
}
