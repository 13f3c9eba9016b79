// The menu between passes: send again, choose a text, speed, options,
// restart or quit; any other key shows the status screen. Every choice that
// stays here comes back as a new visit of this state, so nothing nests.
#include "post_send_menu.h"

#include "options_dialog.h"
#include "program_header.h"
#include "screen_writing.h"
#include "speed_dialog.h"
#include "start_up.h"
#include "text_choice.h"

namespace {

// Enter arrives as a carriage return byte and is matched before upper-casing.
const Text kEnter = "\r";

// The row stays open after the quit prompt, so the chosen label lands on the same row; light green
// is left for what follows.
void DrawMenuRow()
{
    PrintPieces({
        {kLightGreen, MakeSpaces(16) + "[ENTER] "},
        {kLightGrey, " Ismetel  -- "},
        {kLightGreen, "[T]"},
        {kLightGrey, "ext_txt   "},
        {kLightGreen, "[B]"},
        {kLightGrey, "eacon_txt   "},
        {kLightGreen, "[W]"},
        {kLightGrey, "PM   "},
        {kLightGreen, "[O]"},
        {kLightGrey, "pciok   "},
        {kLightGreen, "[R]"},
        {kLightGrey, "eset   "},
        {kLightGreen, "[K]"},
        {kLightGrey, "ilep: "},
    });
    SetTextColor(kLightGreen);
}

// Cyan for the label, then light grey again for the next prompt.
void ShowLabel(const Text& label)
{
    SetTextColor(kLightCyan);
    PrintText(label, LineEnd::Yes);
    SetTextColor(kLightGrey);
}

// A key that no check of the pass took would otherwise be taken as a choice.
void DropWaitingKey()
{
    ReadKeyNoWait();
}

// WaitForKey holds the screen until a key comes, and only then does the flow go on to the pass
// with the newly chosen text.
TrainerScreen SendChosenText(TrainerState& state, int selection)
{
    ShowLabel(ChoiceLabel(selection));
    ChooseText(state, selection);
    WaitForKey();
    return TrainerScreen::SendPass;
}

// A key still waiting after the dialog is dropped here, before the menu is drawn again.
TrainerScreen ChangeOptions(TrainerState& state)
{
    ShowLabel("OPCIOK");
    OptionsDialog(state);
    DropWaitingKey();
    return TrainerScreen::PostSendMenu;
}

// Speed changes return to this menu, not to the text selection that the flow takes after the speed
// dialog.
TrainerScreen ChangeSpeed(TrainerState& state)
{
    ShowLabel("WPM");
    PrintLineEnds(1);
    SpeedDialog(state);
    PrintLineEnds(2);
    SetTextColor(kLightGrey);
    return TrainerScreen::PostSendMenu;
}

[[noreturn]] void Quit(TrainerState& state)
{
    ClearScreen();
    MoveCursor(20, 55);
    SetTextColor(kLightCyan);
    PrintText("73! de QX7RV sk ..", LineEnd::Yes);
    // The sign-off ends on a short rest of two thirds of a tick, then waits 1.5 seconds before the
    // program ends.
    EndTrainer(state, 0.6666666666666666, 1.5);
}

void PrintStatusRow(const TrainerState& state)
{
    PrintPieces({
        {kLightGrey, MakeSpaces(19)},
        {kMagenta, "STATUSZ:"},
        {kLightGrey, "    Mode: "},
        {kLightCyan, state.modeKey},
        {kLightGrey, "  Text: "},
        {kLightCyan, state.sourceLetter},
        {kLightGrey, "  Screen: "},
        {kLightCyan, state.echoMode},
        {kLightGrey, "  WPM="},
        {kLightCyan, JoinText(FormatNumber(state.wpm), " ")},
        {kLightGrey, "  f="},
        {kLightCyan, JoinText(FormatNumber(int{state.toneHz}), " ")},
        {kLightCyan, "Hz"},
        {kLightGrey, "  Bc ido="},
        {kLightCyan, JoinText(FormatNumber(state.beaconSeconds), " ")},
        {kLightCyan, "sec"},
    });
    PrintLineEnds(1);
}

// NoteSourceLetter refreshes sourceLetter before the status row prints it.
TrainerScreen ShowStatus(TrainerState& state)
{
    DrawProgramHeader(69);
    NoteSourceLetter(state);
    SetTextColor(kLightGrey);
    PrintLineEnds(2);
    PrintStatusRow(state);
    PrintLineEnds(2);
    return TrainerScreen::PostSendMenu;
}

}  // namespace

TrainerScreen PostSendMenu(TrainerState& state)
{
    DropWaitingKey();
    PrintLineEnds(1);
    DrawMenuRow();
    const Text key = ReadKeys(1);
    // Enter sends the current selection again without running any dialog.
    if (TextEquals(key, kEnter)) {
        ShowLabel(ChoiceLabel(state.selection));
        return TrainerScreen::SendPass;
    }
    // Letters are taken in either case, so t and T both choose the text.
    const Text choice = UpperCaseAscii(key);
    if (TextEquals(choice, "T")) {
        return SendChosenText(state, kTextToSend);
    }
    if (TextEquals(choice, "B")) {
        return SendChosenText(state, kBeaconText);
    }
    if (TextEquals(choice, "O")) {
        return ChangeOptions(state);
    }
    if (TextEquals(choice, "W")) {
        return ChangeSpeed(state);
    }
    if (TextEquals(choice, "R")) {
        return TrainerScreen::RestartTrainer;
    }
    if (TextEquals(choice, "K")) {
        // Quit never returns, so K never reaches the status screen.
        Quit(state);
    }
    // Every other key, Esc and digits included, lands here.
    return ShowStatus(state);
}
