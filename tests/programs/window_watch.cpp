// Starts a program and watches its windows from the moment it starts: every
// 2 ms it looks for the program's viewable windows (by _NET_WM_PID) and
// prints a line each time one is first seen or its place or size changes:
//
//   <ms since the start> <window id> <outer x> <outer y> <width> <height>
//
// The outer corner is the client area's less the frame's sizes the window
// manager gives in _NET_FRAME_EXTENTS; the size is the client area's.
// After <seconds> the program is stopped (SIGTERM) and the watch ends.
//
//   window_watch <seconds> <program> [arguments...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(2);
// Top-level windows sit at most this deep under a window manager's frames.
constexpr int kSearchDepth = 4;

using Geometry = std::tuple<int, int, unsigned, unsigned>;

// The first <count> numbers of a CARDINAL property; empty when it is absent.
std::vector<long> CardinalProperty(Display* display, Window window, Atom property, long count)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, property, 0, count, False, XA_CARDINAL, &type, &format, &items,
                           &bytesAfter, &data)
            == Success
        && data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && items == static_cast<unsigned long>(count)) {
            const auto* numbers = reinterpret_cast<const unsigned long*>(data);
            values.assign(numbers, numbers + count);
        }
        XFree(data);
    }
    return values;
}

long WindowPid(Display* display, Window window, Atom pidAtom)
{
    const std::vector<long> pid = CardinalProperty(display, window, pidAtom, 1);
    return pid.empty() ? -1 : pid[0];
}

void FindWindowsOf(Display* display, Window parent, long pid, Atom pidAtom, int depth, std::vector<Window>& found)
{
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        if (WindowPid(display, children[i], pidAtom) == pid) {
            found.push_back(children[i]);
        } else if (depth > 1) {
            FindWindowsOf(display, children[i], pid, pidAtom, depth - 1, found);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
}

// The outer corner and the client area's size, when the window is viewable.
bool ViewableGeometry(Display* display, Window window, Atom extentsAtom, Geometry& geometry)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
        return false;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    const std::vector<long> extents = CardinalProperty(display, window, extentsAtom, 4);   // left right top bottom
    if (!extents.empty()) {
        x -= static_cast<int>(extents[0]);
        y -= static_cast<int>(extents[2]);
    }
    geometry = {x, y, static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
    return true;
}

int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;   // a window may go while it is looked at
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: window_watch <seconds> <program> [arguments...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("no X display\n", stderr);
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto seconds = std::chrono::duration<double>(std::atof(argv[1]));

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    std::map<Window, Geometry> seen;
    while (std::chrono::steady_clock::now() - started < seconds) {
        std::vector<Window> windows;
        FindWindowsOf(display, DefaultRootWindow(display), child, pidAtom, kSearchDepth, windows);
        for (Window window : windows) {
            Geometry geometry;
            if (!ViewableGeometry(display, window, extentsAtom, geometry)) {
                continue;
            }
            const auto known = seen.find(window);
            if (known != seen.end() && known->second == geometry) {
                continue;
            }
            seen[window] = geometry;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                                  - started);
            std::printf("%lld 0x%lx %d %d %u %u\n", static_cast<long long>(ms.count()), window,
                        std::get<0>(geometry), std::get<1>(geometry), std::get<2>(geometry), std::get<3>(geometry));
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(kLookInterval);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
