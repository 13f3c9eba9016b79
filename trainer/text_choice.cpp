#include "text_choice.h"

void ChooseText(TrainerState& state, int selection)
{
    state.passText = selection == kTextToSend ? state.sendText : state.beaconText;
    state.selection = selection;
}

Text ChoiceLabel(int selection)
{
    return selection == kTextToSend ? "TEXT_txt" : "BEACON_txt";
}
