// Waiting and the local clock.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "layer.h"
#include "screen.h"

namespace {

// A loop that comes this late has fallen behind and starts a new beat.
constexpr std::int64_t kLoopRateSlackMs = 32;

void SleepUntil(Backend& backend, std::int64_t moment)
{
    backend.WaitUntil(moment, Waiting::ForTime, {});
}

// Three fields with leading zeros, the last one of the given width.
Text JoinedFields(int a, int b, int c, const char* separator, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d%s%02d%s%0*d", a, separator, b, separator, width, c);
    return buffer;
}

}  // namespace

void DelaySeconds(double seconds)
{
    Backend& backend = TheLayer().backend;
    backend.BeforeTimedWait();
    SleepUntil(backend, backend.NowMs() + std::llround(std::max(0.0, seconds) * 1000.0));
}

void LimitLoopRate(int perSecond)
{
    Layer& layer = TheLayer();
    const std::int64_t now = layer.backend.NowMs();
    if (!layer.loopRateMark || perSecond <= 0) {
        layer.loopRateMark = now;
        return;
    }
    const std::int64_t due = *layer.loopRateMark + 1000 / perSecond;
    if (now > due + kLoopRateSlackMs) {
        layer.loopRateMark = now;
        return;
    }
    SleepUntil(layer.backend, due);
    layer.loopRateMark = due;
}

Text DateText()
{
    const std::tm local = TheLayer().backend.LocalTime();
    return JoinedFields(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, "-", 4);
}

Text TimeText()
{
    const std::tm local = TheLayer().backend.LocalTime();
    return JoinedFields(local.tm_hour, local.tm_min, local.tm_sec, ":", 2);
}
