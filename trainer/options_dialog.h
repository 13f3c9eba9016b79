// The tone frequency and the echo mode; each visit starts from the defaults.
#pragma once

#include "trainer_state.h"

void OptionsDialog(TrainerState& state);
