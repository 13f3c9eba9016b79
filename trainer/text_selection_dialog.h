// The choice of the text to send, then the key that starts the pass.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

TrainerScreen TextSelectionDialog(TrainerState& state);
