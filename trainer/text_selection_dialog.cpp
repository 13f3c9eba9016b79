// Which text the passes send: R restarts the trainer, T the text to send,
// B the beacon text; any other key asks again.
#include "text_selection_dialog.h"

#include "prompt_place.h"
#include "screen_writing.h"
#include "text_choice.h"

namespace {

void DrawSelectionPrompt()
{
    PrintPieces({
        {kLightGrey, "Szoveg valasztas: "},
        {kLightGreen, "[R]"},
        {kLightGrey, "eset, "},
        {kLightGreen, "[T]"},
        {kLightGrey, "ext, "},
        {kLightGreen, "[B]"},
        {kLightGrey, "eacon) "},
    });
}

// The key that ends the wait stays in the buffer: the pass's first Esc check
// takes it, so Esc there cancels the pass before its log is opened.
TrainerScreen SelectText(TrainerState& state, const PromptPlace& place, int selection)
{
    ChooseText(state, selection);
    place.ShowAnswer(ChoiceLabel(selection));
    WaitForKey();
    return TrainerScreen::SendPass;
}

}  // namespace

TrainerScreen TextSelectionDialog(TrainerState& state)
{
    PrintLineEnds(1);
    PromptPlace place = PromptPlace::AtCursor();
    for (;;) {
        DrawSelectionPrompt();
        place.TakeAnswerPosition();
        const Text key = UpperCaseAscii(ReadKeys(1));
        if (TextEquals(key, "R")) {
            return TrainerScreen::RestartTrainer;
        }
        if (TextEquals(key, "T")) {
            return SelectText(state, place, kTextToSend);
        }
        if (TextEquals(key, "B")) {
            return SelectText(state, place, kBeaconText);
        }
        place.BlankForAskingAgain(kPromptBlanks);
    }
}
