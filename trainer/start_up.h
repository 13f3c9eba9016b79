// The trainer's start-up, restart and end, and the fixed signals they play.
#pragma once

#include "trainer_screen.h"
#include "trainer_state.h"

// The signals' fixed frequency, independent of the tone setting.
inline constexpr double kSignalHz = 800;
// The signals' short piece: two thirds of a tick.
inline constexpr double kSignalShortTicks = 0.6666666666666666;
// The signals' long piece.
inline constexpr double kSignalLongTicks = 2;

void StartTrainer(TrainerState& state);
void StartupSignal();
TrainerScreen RestartTrainer(TrainerState& state);
[[noreturn]] void EndTrainer(TrainerState& state, double finalRestTicks, double waitSeconds);
void SignOffSignal(double finalRestTicks);
