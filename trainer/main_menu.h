// The main screen: the program header, the menu line and the mode prompt.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

// Asks for a mode until a menu key comes; Exit ends the trainer, the options
// return here, the modes go on to their text source.
TrainerScreen MainMenu(TrainerState& state);
