// The Morse trainer's logic routine: start-up, then the flow of screens until
// the program ends.
#pragma once

void RunTrainer();
