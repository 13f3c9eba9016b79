// The trainer's start-up, restart and end, and the fixed signals they play
// (StartTrainer, RestartTrainer, EndTrainer and the signals are declared
// with the flow in trainer_screen.h).
#pragma once

// The signals' fixed frequency, independent of the tone setting.
inline constexpr double kSignalHz = 800;
// The signals' short piece: two thirds of a tick.
inline constexpr double kSignalShortTicks = 0.6666666666666666;
// The signals' long piece.
inline constexpr double kSignalLongTicks = 2;
