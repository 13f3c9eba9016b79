#include "trainer.h"
#include "trainer_screen.h"

namespace {

// Runs the state's screen and names the state that follows.
TrainerScreen RunScreen(TrainerScreen screen, TrainerState& state)
{
    switch (screen) {
    case TrainerScreen::MainMenu: return MainMenu(state);
    case TrainerScreen::TextSourceDialog: return TextSourceDialog(state);
    case TrainerScreen::BeaconPeriodDialog: return BeaconPeriodDialog(state);
    case TrainerScreen::SpeedDialog:
        SpeedDialog(state);
        return TrainerScreen::TextSelectionDialog;
    case TrainerScreen::TextSelectionDialog: return TextSelectionDialog(state);
    case TrainerScreen::SendPass: return SendPass(state);
    case TrainerScreen::PostSendMenu: return PostSendMenu(state);
    case TrainerScreen::RestartTrainer: return RestartTrainer(state);
    }
    return TrainerScreen::MainMenu;
}

}  // namespace

void RunTrainer()
{
    TrainerState state;
    StartTrainer(state);
    // One loop over the states: no screen waits for a later one, so the call
    // depth stays the same however many passes and menu visits a run makes.
    TrainerScreen screen = TrainerScreen::MainMenu;
    for (;;) {
        screen = RunScreen(screen, state);
    }
}
