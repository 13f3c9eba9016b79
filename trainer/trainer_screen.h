// The states of the trainer's flow. Each screen routine runs its screen and
// gives the state that follows; RunTrainer loops over them, so no screen
// waits for a later one and the call depth stays the same for any number
// of passes and menu visits.
#pragma once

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
