// The sending pass, and its end by Esc.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

// Sends the chosen text once, or again and again as a beacon until Esc.
TrainerScreen SendPass(TrainerState& state);

// Ends a pass on Esc: frees passKeys (no entry is left), ends the screen line
// (once more when the log is open) and, when the log is open, writes the
// interruption block. Tones already queued play on.
void AbortPass(TrainerState& state, bool logOpen);
