// The wait between two beacon passes, 1 to 720 seconds; an empty entry or 0
// gives 5 seconds, anything else outside the range asks again.
#include "beacon_period_dialog.h"

#include <cstdint>

#include "prompt_place.h"
#include "screen_writing.h"

namespace {

// A 0 entry is changed to this value before the range check, so it always passes.
constexpr std::int16_t kDefaultSeconds = 5;
constexpr std::int16_t kShortestSeconds = 1;
constexpr std::int16_t kLongestSeconds = 720;

void DrawPeriodPrompt()
{
    PrintPieces({
        {kLightGrey, "Periodusok kozotti idozites masodpercben (min."},
        {kLightGreen, " 1 "},
        {kLightGrey, "sec, max."},
        {kLightGreen, " 720"},
        {kLightGrey, " sec): "},
    });
}

std::int16_t TypePeriod()
{
    SetTextColor(kLightCyan);
    std::int16_t entry = 0;
    InputLine(entry);
    // Only 0 is replaced; negative values or values over 720 come back unchanged, and the dialog
    // asks again.
    return entry == 0 ? kDefaultSeconds : entry;
}

bool IsPeriod(std::int16_t seconds)
{
    return seconds >= kShortestSeconds && seconds <= kLongestSeconds;
}

}  // namespace

// Asks until the answer lies in 1 to 720, shows it in place as for example "30 sec", and stores it
// in state.beaconSeconds before moving to the speed dialog; after a rejected answer the prompt is
// blanked and drawn again from the same place.
TrainerScreen BeaconPeriodDialog(TrainerState& state)
{
    PrintLineEnds(1);
    PromptPlace place = PromptPlace::AtCursor();
    for (;;) {
        DrawPeriodPrompt();
        place.TakeAnswerPosition();
        const std::int16_t seconds = TypePeriod();
        if (IsPeriod(seconds)) {
            place.ShowAnswer(JoinText(JoinText(FormatNumber(int{seconds}), " "), "sec"));
            state.beaconSeconds = seconds;
            return TrainerScreen::SpeedDialog;
        }
        place.BlankForAskingAgain(kPromptBlanks);
    }
}
