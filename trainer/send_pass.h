// The sending pass: SendPass (a screen of the flow, trainer_screen.h) and
// the end of a pass by Esc.
#pragma once

#include "trainer_state.h"

// Ends a pass on Esc: frees passKeys (no entry is left), ends the screen line
// (once more when the log is open) and, when the log is open, writes the
// interruption block. Tones already queued play on.
void AbortPass(TrainerState& state, bool logOpen);
