// The states of the trainer's flow. Each screen routine runs its screen and
// gives the state that follows; RunTrainer loops over them, so no screen
// waits for a later one and the call depth stays the same for any number
// of passes and menu visits.
#pragma once

#include "trainer_state.h"

enum class TrainerScreen {
    MainMenu,
    TextSourceDialog,
    BeaconPeriodDialog,
    SpeedDialog,
    TextSelectionDialog,
    SendPass,
    PostSendMenu,
    RestartTrainer,
};

// start-up, restart and the end
void StartTrainer(TrainerState& state);
void StartupSignal();
TrainerScreen RestartTrainer(TrainerState& state);
[[noreturn]] void EndTrainer(TrainerState& state, double finalRestTicks, double waitSeconds);
void SignOffSignal(double finalRestTicks);

// the screens
TrainerScreen MainMenu(TrainerState& state);
TrainerScreen TextSourceDialog(TrainerState& state);
TrainerScreen BeaconPeriodDialog(TrainerState& state);
TrainerScreen TextSelectionDialog(TrainerState& state);
TrainerScreen SendPass(TrainerState& state);
TrainerScreen PostSendMenu(TrainerState& state);

// dialogs that return to their caller (SpeedDialog is also a state: see
// RunTrainer, which goes on to TextSelectionDialog after it)
void OptionsDialog(TrainerState& state);
void SpeedDialog(TrainerState& state);

// The Esc check of a pass: takes one key without waiting; yes for Esc.
bool EscPressed();
