// Where the texts to send come from: the clipboard, an editor copy or typing.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

TrainerScreen TextSourceDialog(TrainerState& state);
