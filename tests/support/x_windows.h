// Looking at another program's windows from outside, through a connection
// to the X server of the test's own.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

namespace x_windows {

// Top-level windows sit at most this deep under a window manager's frames.
constexpr int kSearchDepth = 4;

inline int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;   // a window may go while it is looked at
}

// The display named by DISPLAY, with the errors of vanished windows ignored;
// nothing (and a line on stderr) without one.
inline Display* OpenDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("no X display\n", stderr);
        return nullptr;
    }
    XSetErrorHandler(IgnoreXErrors);
    return display;
}

// The first <count> numbers of a CARDINAL property; empty when it is absent.
inline std::vector<long> CardinalProperty(Display* display, Window window, Atom property, long count)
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

inline long WindowPid(Display* display, Window window)
{
    const std::vector<long> pid
        = CardinalProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 1);
    return pid.empty() ? -1 : pid[0];
}

inline void FindWindowsOf(Display* display, Window parent, long pid, int depth, std::vector<Window>& found)
{
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        if (WindowPid(display, children[i]) == pid) {
            found.push_back(children[i]);
        } else if (depth > 1) {
            FindWindowsOf(display, children[i], pid, depth - 1, found);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
}

// The windows, top-level or framed, that carry the process's id.
inline std::vector<Window> WindowsOf(Display* display, long pid)
{
    std::vector<Window> found;
    FindWindowsOf(display, DefaultRootWindow(display), pid, kSearchDepth, found);
    return found;
}

}  // namespace x_windows
