// Gets the text to send (clipboard, a copy made in the text editor, or typed)
// and the typed beacon text; asks again while both are empty.
#include "text_source_dialog.h"

#include "prompt_place.h"
#include "screen_writing.h"

namespace {

const Text kEnter = "\r";
const Text kEsc = "\x1b";
constexpr int kClipboardPollsPerSecond = 5;

void DrawSourcePrompt()
{
    PrintPieces({
        {kLightGrey, "Leadando szoveg "},
        {kLightGreen, "[V]"},
        {kLightGrey, "agolaprol, "},
        {kLightGreen, "[F]"},
        {kLightGrey, "ajlbol masolva: "},
    });
}

// The clipboard is emptied and the editor opened; the wait ends on the first
// read that finds text on the clipboard, whoever put it there, or on Esc.
// Each test takes one key, so keys other than Esc are dropped one per test;
// a read of the clipboard gives way to a key, so that a slow or hostile
// owner never holds up the Esc.
Text CopyFromTextEditor(const PromptPlace& place)
{
    place.ShowAnswer("FAJLBOL MASOLAS!");
    SetClipboardText("");
    StartTextEditor();
    Text copied;
    for (;;) {
        const bool haveText = !copied.empty();
        const bool escPressed = TextEquals(ReadKeyNoWait(), kEsc);
        if (haveText || escPressed) {
            break;
        }
        LimitLoopRate(kClipboardPollsPerSecond);
        copied = GetClipboardText(ClipboardWait::BetweenKeyChecks);
    }
    CloseTextEditor();
    return copied;
}

void TypeText(const Text& prompt, Text& target)
{
    PrintText("", LineEnd::Yes);
    PrintPieces({{kCyan, prompt}});
    SetTextColor(kBrown);
    InputLine(target);
    SetTextColor(kLightGrey);
}

enum class Source { Typing, Clipboard, Editor, AskAgain };

Source ChooseSource(const Text& key)
{
    if (TextEquals(key, kEnter)) {
        return Source::Typing;
    }
    const Text upper = UpperCaseAscii(key);
    if (TextEquals(upper, "V")) {
        return Source::Clipboard;
    }
    if (TextEquals(upper, "F")) {
        return Source::Editor;
    }
    return Source::AskAgain;
}

// Asks for the source until a valid key comes, fills sendText from it and
// tells whether it still has to be typed.
bool TakeTextToSend(TrainerState& state, PromptPlace& place)
{
    for (;;) {
        DrawSourcePrompt();
        place.TakeAnswerPosition();
        SetTextColor(kLightGrey);
        switch (ChooseSource(ReadKeys(1))) {
        case Source::Typing:
            place.ShowAnswer("NEM");
            return true;
        case Source::Clipboard:
            state.sendText = GetClipboardText();
            break;
        case Source::Editor:
            state.sendText = CopyFromTextEditor(place);
            break;
        case Source::AskAgain:
            place.BlankForAskingAgain(kPromptBlanks);
            continue;
        }
        if (state.sendText.empty()) {
            place.ShowAnswer("A VAGOLAP URES!");
            return true;
        }
        place.ShowAnswer("VAGOLAP_txt OK!");
        return false;
    }
}

}  // namespace

TrainerScreen TextSourceDialog(TrainerState& state)
{
    PrintLineEnds(2);
    PromptPlace place = PromptPlace::AtCursor();
    for (;;) {
        if (TakeTextToSend(state, place)) {
            TypeText("Leadando szoveg beirasa: ", state.sendText);
        }
        TypeText("Beacon szoveg beirasa:   ", state.beaconText);
        if (!state.sendText.empty() || !state.beaconText.empty()) {
            break;
        }
        StartCommand("./veda");
        place.BlankForAskingAgain(kDialogBlanks);
    }
    return state.sendMode == kBeaconMode ? TrainerScreen::BeaconPeriodDialog : TrainerScreen::SpeedDialog;
}
