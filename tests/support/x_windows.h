// Looking at another program's windows from outside, through a connection
// to the X server of the test's own.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

#include "x11_windows.h"

namespace x_windows {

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

using x11_windows::CardinalProperty;

// The windows, top-level or framed, that carry the process's id.
inline std::vector<Window> WindowsOf(Display* display, long pid)
{
    return x11_windows::WindowsOfProcess(display, pid);
}

}  // namespace x_windows
