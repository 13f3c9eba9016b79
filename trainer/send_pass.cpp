#include "send_pass.h"

#include "echo.h"
#include "esc_check.h"
#include "keying.h"
#include "morse_table.h"
#include "send_log.h"

namespace {

// The rest after the last character; being long, it holds the pass until
// most of the queued sound has played.
constexpr double kEndRestTicks = 18;

enum class PassEnd { Finished, Aborted };

void EndScreenLine()
{
    PrintText("", LineEnd::Yes);
}

// Keys, logs and echoes every character of the pass, with the Esc checks.
PassEnd SendCharacters(TrainerState& state)
{
    for (state.passIndex = 1; state.passIndex <= state.passLength; ++state.passIndex) {
        if (KeyCharacter(state)) {
            LogCharacter(state);
            if (EchoCharacter(state)) {
                AbortPass(state, true);
                return PassEnd::Aborted;
            }
        }
        if (EscPressed()) {
            AbortPass(state, true);
            return PassEnd::Aborted;
        }
        if (state.passIndex == state.passLength) {
            PlayTone(0, kEndRestTicks);
        }
    }
    return PassEnd::Finished;
}

// One pass from the taking of passLength to its closing line end.
PassEnd RunPass(TrainerState& state)
{
    state.passLength = static_cast<int>(state.passText.size());
    FoldToKeys(state);
    if (EscPressed()) {
        AbortPass(state, false);
        return PassEnd::Aborted;
    }
    OpenSendLog(state);
    if (SendCharacters(state) == PassEnd::Aborted) {
        return PassEnd::Aborted;
    }
    CloseSendLog();
    EndScreenLine();
    return PassEnd::Finished;
}

}  // namespace

void AbortPass(TrainerState& state, bool logOpen)
{
    ReleasePassKeys(state);
    EndScreenLine();
    if (logOpen) {
        EndScreenLine();
        InterruptSendLog();
    }
}

TrainerScreen SendPass(TrainerState& state)
{
    EndScreenLine();
    // A beacon repeats the pass after its period, here rather than through
    // the flow, and leaves only on Esc.
    while (RunPass(state) == PassEnd::Finished && state.sendMode == kBeaconMode) {
        DelaySeconds(state.beaconSeconds);
    }
    return TrainerScreen::PostSendMenu;
}
