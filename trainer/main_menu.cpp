// The main screen: the program header, the menu line and the mode prompt at
// row 8, column 50, asked until the key is T, B, O or E.
#include "main_menu.h"

#include "options_dialog.h"
#include "program_header.h"
#include "prompt_place.h"
#include "screen_writing.h"
#include "start_up.h"

namespace {

constexpr int kPromptRow = 8;
constexpr int kPromptColumn = 50;
const Text kModePrompt = "Mode valasztas: ";

void DrawMainScreen()
{
    DrawProgramHeader(70);
    SetTextColor(kYellow);
    PrintText("", LineEnd::Yes);
    MoveCursor(6, 6);
    PrintPieces({
        {kYellow, MakeSpaces(30) + "[T]"},
        {kLightGrey, "ext mode  "},
        {kYellow, " [B]"},
        {kLightGrey, "eacon mode  "},
        {kYellow, "[O]"},
        {kLightGrey, "pciok  "},
        {kYellow, "[E]"},
        {kLightGrey, "xit"},
    });
    PrintLineEnds(2);
}

// Rows 8 to 11 and the start of row 12 blank, the cursor on row 13.
void BlankPromptRows()
{
    MoveCursor(kPromptRow, 1);
    PrintText(MakeSpaces(kPromptBlanks), LineEnd::Yes);
}

Text AskModeKey()
{
    BlankPromptRows();
    PrintSpaces(kPromptBlanks);
    PrintText("", LineEnd::Yes);
    MoveCursor(kPromptRow, kPromptColumn);
    PrintText(kModePrompt);
    return UpperCaseAscii(ReadKeys(1));
}

bool IsModeKey(const Text& key)
{
    return TextEquals(key, "T") || TextEquals(key, "B") || TextEquals(key, "O") || TextEquals(key, "E");
}

// The prompt is written again at the answer's own column, so that
// "TEXT MODE" and "BEACON MODE" both end at column 69.
void ShowModeAnswer(int promptColumn, const Text& answer)
{
    BlankPromptRows();
    MoveCursor(kPromptRow, promptColumn);
    SetTextColor(kLightGrey);
    PrintText(kModePrompt);
    SetTextColor(kLightCyan);
    PrintText(answer, LineEnd::Yes);
    SetTextColor(kLightGrey);
}

[[noreturn]] void SayGoodbye(TrainerState& state)
{
    ShowModeAnswer(45, "BYE BYE");
    PrintLineEnds(3);
    SetTextColor(kLightGreen);
    PrintText(MakeSpaces(50) + "73! de QX7RV", LineEnd::Yes);
    EndTrainer(state, 2, 2);
}

}  // namespace

TrainerScreen MainMenu(TrainerState& state)
{
    DrawMainScreen();
    do {
        state.modeKey = AskModeKey();
    } while (!IsModeKey(state.modeKey));

    if (TextEquals(state.modeKey, "T")) {
        ShowModeAnswer(45, "TEXT MODE");
        state.sendMode = kTextMode;
        return TrainerScreen::TextSourceDialog;
    }
    if (TextEquals(state.modeKey, "B")) {
        ShowModeAnswer(43, "BEACON MODE");
        state.sendMode = kBeaconMode;
        PrintLineEnds(2);
        return TrainerScreen::TextSourceDialog;
    }
    if (TextEquals(state.modeKey, "O")) {
        ShowModeAnswer(45, "OPCIOK");
        state.sendMode = kOptionsMode;
        OptionsDialog(state);
        return TrainerScreen::MainMenu;
    }
    SayGoodbye(state);
}
