// The sending speed in WPM, and the element timing that follows from it.
#pragma once

#include "trainer_state.h"

// Returns to its caller; as a state of the flow it goes on to the text
// selection (see RunTrainer).
void SpeedDialog(TrainerState& state);
