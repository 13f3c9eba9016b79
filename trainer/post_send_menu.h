// The menu after a pass, and the status row it shows for any other key.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

TrainerScreen PostSendMenu(TrainerState& state);
