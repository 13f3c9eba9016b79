// Turning one key into Morse sound, and the element lengths behind it.
#pragma once

#include "trainer_state.h"

// Derives dashTicks and wordGapTicks from wpm. A dot and the rest between two
// elements last a third of a dash, the rest after a character a dash, and a
// space or line break a word gap of four thirds of a dash.
void SetElementTiming(TrainerState& state);

// Queues the tones and rests of passKeys[passIndex]; answers whether the key
// has a row in the Morse table (a key without one is passed over in silence).
bool KeyCharacter(const TrainerState& state);
