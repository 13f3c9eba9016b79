/*
 * Checks a tone, raising run-time error 5 on a bad frequency or tick count. A valid tone is
 * appended to the layer's tone queue and reported to the backend, and then the caller sleeps for
 * the hold the queue returns.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include "layer.h"
#include "screen.h"

namespace {

bool IsValidFrequency(double frequency)
{
    // Zero is a rest; among sounding tones, only 37 to 32767 Hz are accepted.
    return frequency == 0.0 || (frequency >= 37.0 && frequency <= 32767.0);
}

bool IsValidTicks(double ticks)
{
    return ticks >= 0.0 && ticks <= 65535.0;
}

// A hold after hours of queued sound can outgrow one sleep.
void HoldFor(std::int64_t ms)
{
    while (ms > 0) {
        // Each slice fits an int: a hold of 3,000,000,000 ms sleeps 2,147,483,647 ms, then
        // 852,516,353 ms.
        const int slice = static_cast<int>(std::min<std::int64_t>(ms, INT_MAX));
        TheLayer().backend.SleepMs(slice, Waiting::ForTime);
        ms -= slice;
    }
}

}  // namespace

void PlayTone(double frequency, double ticks, std::source_location where)
{
    if (!IsValidFrequency(frequency) || !IsValidTicks(ticks)) {
        ReportRuntimeError(run_time_error::kIllegalFunctionCall, where);
        return;
    }
    // A zero-tick tone queues nothing and holds no one.
    if (ticks == 0.0) {
        return;
    }
    Layer& layer = TheLayer();
    const std::int64_t hold = layer.tones.Append(frequency, ticks);
    layer.backend.ToneQueued(frequency, ticks);
    HoldFor(hold);
}
