// The beacon's wait between passes, in seconds.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

TrainerScreen BeaconPeriodDialog(TrainerState& state);
