// The trainer's Morse alphabet and the folding of a pass's text into its keys.
#pragma once

#include <span>
#include <string_view>

#include "trainer_state.h"

// One row of the alphabet. A key is one byte of code page 1250 text; a row
// holds one to three of them. The code is a run of '.' and '-' in sending
// order, or empty for the space and the line break, which are keyed as a
// word gap.
struct MorseRow {
    std::string_view keys;
    std::string_view code;
};

std::span<const MorseRow> MorseTable();

// The row whose keys hold the key, or nullptr. Only a one-byte text can be a
// key, so the longer log and screen forms never select a row.
const MorseRow* FindMorseRow(const Text& key);

// Turns passText into one key per byte in passKeys, entries 1 to passLength,
// made afresh for this pass:
// a to z become capitals, the accented capitals become small letters and í
// becomes Í, so that every letter meets its row.
void FoldToKeys(TrainerState& state);
