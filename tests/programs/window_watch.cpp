// Starts a program and watches its windows from the moment it starts: every
// 2 ms it looks for the program's viewable windows (by _NET_WM_PID) and
// prints a line each time one is first seen or its place or size changes:
//
//   <ms since the start> <window id> <outer x> <outer y> <width> <height>
//
// The outer corner is the client area's less the frame's sizes the window
// manager gives in _NET_FRAME_EXTENTS; the size is the client area's.
// When the program ends by itself, one more line gives the moment and its
// exit code, and the watch ends:
//
//   <ms since the start> end <exit code>
//
// After <seconds> the program is stopped (SIGTERM) and the watch ends.
//
//   window_watch <seconds> <program> [arguments...]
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

#include "x_windows.h"

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(2);
using Geometry = std::tuple<int, int, unsigned, unsigned>;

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
    const std::vector<long> extents = x_windows::CardinalProperty(display, window, extentsAtom, 4);   // left right top bottom
    if (!extents.empty()) {
        x -= static_cast<int>(extents[0]);
        y -= static_cast<int>(extents[2]);
    }
    geometry = {x, y, static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: window_watch <seconds> <program> [arguments...]\n", stderr);
        return 2;
    }
    Display* display = x_windows::OpenDisplay();
    if (display == nullptr) {
        return 2;
    }
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto seconds = std::chrono::duration<double>(std::atof(argv[1]));

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    std::map<Window, Geometry> seen;
    const auto msSinceStart = [started] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    };
    int status = 0;
    while (std::chrono::steady_clock::now() - started < seconds) {
        if (waitpid(child, &status, WNOHANG) == child) {
            std::printf("%lld end %d\n", msSinceStart(), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            XCloseDisplay(display);
            return 0;
        }
        for (Window window : x_windows::WindowsOf(display, child)) {
            Geometry geometry;
            if (!ViewableGeometry(display, window, extentsAtom, geometry)) {
                continue;
            }
            const auto known = seen.find(window);
            if (known != seen.end() && known->second == geometry) {
                continue;
            }
            seen[window] = geometry;
            std::printf("%lld 0x%lx %d %d %u %u\n", msSinceStart(), window,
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
