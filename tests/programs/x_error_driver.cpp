// Makes the X server refuse two requests (a property on a window that does
// not exist, one too long for any request), with the layer's handling of
// refused requests in place, and prints how many it counted; Xlib's own
// handling would end the process at the first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "x11_errors.h"

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("no X display\n", stderr);
        return 2;
    }
    KeepGoingOnXErrors();
    const unsigned char byte = 0;
    XChangeProperty(display, 1, XA_WM_NAME, XA_STRING, 8, PropModeReplace, &byte, 1);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const long longest = std::max(XExtendedMaxRequestSize(display), XMaxRequestSize(display));
    const std::vector<long> tooLong(static_cast<std::size_t>(longest) + 1, 0);
    XChangeProperty(display, window, XA_CARDINAL, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(tooLong.data()), static_cast<int>(tooLong.size()));
    XSync(display, False);
    std::printf("%llu\n", static_cast<unsigned long long>(RefusedXRequests()));
    XCloseDisplay(display);
    return 0;
}
