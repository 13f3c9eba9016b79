/*
 * Default wait: tests the condition first, then sleeps no more than kLookMs at a time until the
 * condition holds or the deadline passes.
 */
#include "backend.h"

#include <algorithm>

void Backend::WaitUntil(std::optional<std::int64_t> until, Waiting why, const std::function<bool()>& over)
{
    for (;;) {
        if (over && over()) {
            return;
        }
        if (!until) {
            SleepMs(kLookMs, why);
            continue;
        }
        const std::int64_t left = *until - NowMs();
        if (left <= 0) {
            return;
        }
        // The last look comes at the moment itself.
        SleepMs(static_cast<int>(std::min<std::int64_t>(kLookMs, left)), why);
    }
}
