#include "keying.h"

#include "morse_table.h"

namespace {

// The length of a dash in ticks at one word per minute.
constexpr double kDashTicksAtOneWpm = 65.7492;

}  // namespace

void SetElementTiming(TrainerState& state)
{
    state.dashTicks = kDashTicksAtOneWpm / state.wpm;
    state.wordGapTicks = state.dashTicks * 4 / 3;
}

bool KeyCharacter(const TrainerState& state)
{
    // The lookup comes before anything is queued: the log and the echo later
    // rewrite the entry, and nothing they write may change what sounds.
    const MorseRow* row = FindMorseRow(state.passKeys[state.passIndex]);
    if (row == nullptr) {
        return false;
    }
    if (row->code.empty()) {
        PlayTone(kRestFrequency, state.wordGapTicks);
        return true;
    }
    const double unitTicks = state.dashTicks / 3;
    for (std::size_t element = 0; element < row->code.size(); ++element) {
        PlayTone(state.toneHz, row->code[element] == '.' ? unitTicks : state.dashTicks);
        const bool last = element + 1 == row->code.size();
        PlayTone(kRestFrequency, last ? state.dashTicks : unitTicks);
    }
    return true;
}
