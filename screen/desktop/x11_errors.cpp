/*
 * Swaps Xlib's default error handling, once per process, for a handler that only counts refusals.
 */
#include "x11_errors.h"

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>

namespace {

std::atomic<std::uint64_t> refused{0};

int CountRefusal(Display*, XErrorEvent*)
{
    // Relaxed order suffices, as the count guards no other data.
    refused.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

}  // namespace

void KeepGoingOnXErrors()
{
    static std::once_flag installed;
    std::call_once(installed, [] { XSetErrorHandler(CountRefusal); });
}

std::uint64_t RefusedXRequests()
{
    return refused.load(std::memory_order_relaxed);
}
