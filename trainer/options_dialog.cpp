// The tone frequency (three key presses) and the echo mode (one key). Every
// visit starts from the defaults, 800 Hz and echo as signs.
#include "options_dialog.h"

#include "screen_writing.h"

namespace {

constexpr int kDefaultToneHz = 800;
constexpr long long kLowestToneHz = 440;
constexpr long long kHighestToneHz = 999;

void DrawFrequencyPrompt()
{
    PrintPieces({
        {kLightGrey, "Hangfrekvencia "},
        {kLightGreen, "3 x [ENTER]"},
        {kLightGrey, " alapbeallitas 800 Hz -- "},
        {kLightGreen, "[440-999]"},
        {kLightGrey, " Hz: "},
    });
    SetTextColor(kLightGreen);
}

// The three bytes count as typed, Enter and Backspace included; the value is
// what the number scan makes of them, taken as a single-precision number.
long long ReadFrequencyEntry()
{
    const float value = static_cast<float>(ParseNumber(ReadKeys(3)));
    return RoundToInteger(value);
}

void AskToneFrequency(TrainerState& state)
{
    DrawFrequencyPrompt();
    const long long entry = ReadFrequencyEntry();
    SetTextColor(kLightCyan);
    if (entry >= kLowestToneHz && entry <= kHighestToneHz) {
        state.toneHz = static_cast<std::int16_t>(entry);
        PrintText(JoinText(JoinText(FormatNumber(int{state.toneHz}), " "), " Hz"), LineEnd::Yes);
    } else {
        PrintText("800 Hz", LineEnd::Yes);
        state.toneHz = kDefaultToneHz;
    }
}

void DrawEchoModePrompt()
{
    PrintPieces({
        {kLightGreen, "[ENTER]"},
        {kLightGrey, " - kepernyon jelkep nyomtatas -- "},
        {kLightGreen, "[B]"},
        {kLightGrey, "etu nyomtatas: "},
    });
    SetTextColor(kLightGreen);
}

void AskEchoMode(TrainerState& state)
{
    DrawEchoModePrompt();
    const Text key = UpperCaseAscii(ReadKeys(1));
    SetTextColor(kLightCyan);
    if (TextEquals(key, "B")) {
        state.echoMode = Text("B");
        PrintText(" BETU nyomtatas", LineEnd::Yes);
    } else {
        state.echoMode = Text("J");
        PrintText(" JELKEP nyomtatas", LineEnd::Yes);
    }
}

}  // namespace

void OptionsDialog(TrainerState& state)
{
    PrintLineEnds(1);
    state.echoMode = Text("J");
    state.toneHz = kDefaultToneHz;
    PrintLineEnds(1);
    AskToneFrequency(state);
    SetTextColor(kLightGrey);
    PrintLineEnds(1);
    AskEchoMode(state);
    PrintLineEnds(2);
}
