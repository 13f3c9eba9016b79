// The choice of the text that the passes send, made in the text selection
// and again in the post-send menu.
#pragma once

#include "trainer_state.h"

inline constexpr int kTextToSend = 1;
inline constexpr int kBeaconText = 2;

// passText becomes a copy of the chosen text.
void ChooseText(TrainerState& state, int selection);

// sourceLetter becomes the chosen text's letter, "T" or "B"; before the
// first choice it is left as it is.
void NoteSourceLetter(TrainerState& state);

// "TEXT_txt" or "BEACON_txt", the chosen text's label on the screen.
Text ChoiceLabel(int selection);
