#include "text_choice.h"

void ChooseText(TrainerState& state, int selection)
{
    state.passText = selection == kTextToSend ? state.sendText : state.beaconText;
    state.selection = selection;
}

void NoteSourceLetter(TrainerState& state)
{
    if (state.selection == kTextToSend) {
        state.sourceLetter = Text("T");
    } else if (state.selection == kBeaconText) {
        state.sourceLetter = Text("B");
    }
}

Text ChoiceLabel(int selection)
{
    return selection == kTextToSend ? "TEXT_txt" : "BEACON_txt";
}
