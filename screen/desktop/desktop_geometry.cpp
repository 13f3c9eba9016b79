/*
 * Measures the room a window has on an X11 desktop, through SDL and through Xlib calls on the
 * window's own display connection. WorkAreaOf asks SDL for the usable bounds of the window's
 * display, else its whole bounds. FrameExtentsOf reads _NET_FRAME_EXTENTS from the window. For a
 * window not yet shown, it first checks the root's _NET_SUPPORTED list, then deletes the property,
 * sends _NET_REQUEST_FRAME_EXTENTS and polls until the property comes back.
 */
#include "desktop_geometry.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "sdl_x11_window.h"
#include "x11_windows.h"

namespace {

// A window manager that offers to tell the frame's sizes answers within
// milliseconds; one that does not is not waited for beyond this.
constexpr int kExtentsLookups = 50;
// With 50 lookups of 5 ms, the delays before giving up come to about 250 ms.
constexpr int kExtentsLookupMs = 5;
// By the EWMH standard the property holds four cardinals: left, right, top and bottom.
constexpr int kExtentsCount = 4;

Atom FrameExtentsAtom(const X11Window& x)
{
    return XInternAtom(x.display, "_NET_FRAME_EXTENTS", False);
}

std::optional<FrameExtents> ReadFrameExtents(const X11Window& x)
{
    const std::vector<long> told = x11_windows::CardinalProperty(x.display, x.window, FrameExtentsAtom(x), kExtentsCount);
    // Nothing read means no answer yet: the property was deleted before asking, so the polling
    // loop goes on.
    if (told.empty()) {
        return std::nullopt;
    }
    return FrameExtents{static_cast<int>(told[0]), static_cast<int>(told[1]), static_cast<int>(told[2]),
                        static_cast<int>(told[3])};
}

bool WindowManagerOffers(const X11Window& x, const char* hint)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom supported = XInternAtom(x.display, "_NET_SUPPORTED", False);
    const Atom wanted = XInternAtom(x.display, hint, False);
    const Window root = DefaultRootWindow(x.display);
    // Up to 1024 atoms of the list are read, and only those are searched for the hint.
    constexpr long kMostHints = 1024;
    if (XGetWindowProperty(x.display, root, supported, 0, kMostHints, False, XA_ATOM, &type, &format, &count,
                           &after, &data) != Success) {
        return false;
    }
    bool offered = false;
    // Without a window manager the root has no such property, so offered stays false.
    if (type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        // Stops at the first match.
        for (unsigned long i = 0; i < count && !offered; ++i) {
            offered = atoms[i] == wanted;
        }
    }
    XFree(data);
    return offered;
}

// The answer replaces the window's property, which is taken away first, so
// that an answer to an earlier question is not taken for it.
void AskForFrameExtents(const X11Window& x)
{
    XDeleteProperty(x.display, x.window, FrameExtentsAtom(x));
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x.window;
    request.xclient.message_type = XInternAtom(x.display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // EWMH client messages go to the root window with these masks, where the window manager picks
    // them up.
    XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    // Flushed so that the request has left before the polling starts.
    XFlush(x.display);
}

}  // namespace

std::optional<PixelArea> WorkAreaOf(SDL_Window* window)
{
    // A failed lookup returns a negative index, which falls back to display 0.
    const int screen = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect area{};
    // Usable bounds first; the whole display only when they fail; nothing when both fail.
    if (SDL_GetDisplayUsableBounds(screen, &area) != 0 && SDL_GetDisplayBounds(screen, &area) != 0) {
        return std::nullopt;
    }
    return PixelArea{area.x, area.y, area.w, area.h};
}

FrameExtents FrameExtentsOf(SDL_Window* window, bool shown)
{
    const std::optional<X11Window> x = X11WindowOf(window);
    if (!x) {
        return {};
    }
    if (shown) {
        // A shown window is read once, without asking; a missing property gives zero extents.
        return ReadFrameExtents(*x).value_or(FrameExtents{});
    }
    // Without the hint nothing would answer, so zero extents come at once rather than after the
    // full wait.
    if (!WindowManagerOffers(*x, "_NET_REQUEST_FRAME_EXTENTS")) {
        return {};
    }
    AskForFrameExtents(*x);
    for (int lookup = 0; lookup < kExtentsLookups; ++lookup) {
        SDL_Delay(kExtentsLookupMs);
        if (const std::optional<FrameExtents> told = ReadFrameExtents(*x)) {
            return *told;
        }
    }
    return {};
}
