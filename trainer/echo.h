// The sending echo: each keyed character shown on the screen in yellow.
#pragma once

#include "trainer_state.h"

// Shows passKeys[passIndex] (which arrives in its log form) and leaves its
// screen form there: plain letters and the bracketed tokens. In echo mode J
// every character but a space or line break shows as the sign ». Checks for
// Esc before and after it draws; answers yes when one of them found Esc.
bool EchoCharacter(TrainerState& state);
