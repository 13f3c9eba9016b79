#include "trainer.h"

#include "beacon_period_dialog.h"
#include "main_menu.h"
#include "post_send_menu.h"
#include "send_pass.h"
#include "speed_dialog.h"
#include "start_up.h"
#include "text_selection_dialog.h"
#include "text_source_dialog.h"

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
