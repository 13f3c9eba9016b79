// The trainer's run state: one record for the whole run, owned by RunTrainer
// and read and written by the logic thread alone.
#pragma once

#include <cstdint>
#include <vector>

#include "screen.h"

// The main menu's modes.
inline constexpr int kTextMode = 1;
inline constexpr int kBeaconMode = 2;
inline constexpr int kOptionsMode = 3;

struct TrainerState {
    static constexpr int kPassKeyCapacity = 1'024'000;

    // settings
    std::int16_t toneHz = 0;
    float wpm = 0;
    double dashTicks = 0;
    double wordGapTicks = 0;
    float beaconSeconds = 0;
    Text echoMode;            // "J" signs, "B" letters

    // the main menu's choice
    Text modeKey;             // the last main-menu key, upper-cased
    int sendMode = 0;         // kTextMode, kBeaconMode, kOptionsMode

    // the two texts
    Text sendText;            // "TEXT_txt"
    Text beaconText;          // "BEACON_txt"

    // the pass
    int selection = 0;        // kTextToSend, kBeaconText, 0 before the first choice
    Text passText;
    // The keys of the pass, entries 1 to passLength (entry 0 unused); made
    // by every pass for its own length, up to kPassKeyCapacity, and freed
    // again when the pass is aborted or the state is reset.
    std::vector<Text> passKeys;
    int passLength = 0;
    int passIndex = 0;
    Text sourceLetter;        // "T" or "B"
};

// Frees the keys of the pass; no entry is left.
inline void ReleasePassKeys(TrainerState& state)
{
    std::vector<Text>().swap(state.passKeys);
}
