/*
 * Walks the window tree from the root, matching each window's _NET_WM_PID against a process id,
 * and sends the matches that list WM_DELETE_WINDOW the close message a window manager sends.
 * AskProcessToClose opens its own connection and installs the counting error handler first, since
 * a window may vanish mid-walk and a refused request must not end the process.
 */
#include "x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "code_page.h"
#include "x11_errors.h"

namespace x11_windows {

namespace {

// Client windows sit at most this deep under a window manager's frames.
constexpr int kSearchDepth = 4;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

long WindowPid(Display* display, Window window)
{
    // A window without the property, or with it not one 32-bit CARDINAL, gives -1.
    const std::vector<long> pid = CardinalProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 1);
    return pid.empty() ? -1 : pid[0];
}

void FindWindowsOf(Display* display, Window parent, long pid, int depth, std::vector<Window>& found)
{
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A failed query, such as for a window already gone, just ends this branch.
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0) {
        return;
    }
    // A window carrying the pid is kept and its subtree skipped; others are searched while depth
    // allows. From the root with depth 4, windows up to four levels below the root are checked.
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

bool TakesDeleteRequests(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

void SendDeleteRequest(Display* display, Window window, Atom protocols, Atom deleteWindow)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    // Per the ICCCM, the first datum names the protocol and the second a timestamp; with no event
    // mask the event goes to the client that created the window.
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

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
        // Xlib hands format-32 data back as an array of long, so it is read as unsigned long;
        // fewer items than asked leave the result empty.
        if (type == XA_CARDINAL && format == 32 && items == static_cast<unsigned long>(count)) {
            const auto* numbers = reinterpret_cast<const unsigned long*>(data);
            values.assign(numbers, numbers + count);
        }
        XFree(data);
    }
    return values;
}

std::vector<Window> WindowsOfProcess(Display* display, long pid)
{
    std::vector<Window> found;
    FindWindowsOf(display, DefaultRootWindow(display), pid, kSearchDepth, found);
    return found;
}

bool AskProcessToClose(pid_t pid)
{
    KeepGoingOnXErrors();   // a window may go while it is looked at
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
    bool asked = false;
    for (const Window window : WindowsOfProcess(display.get(), pid)) {
        if (TakesDeleteRequests(display.get(), window, deleteWindow)) {
            SendDeleteRequest(display.get(), window, protocols, deleteWindow);
            asked = true;
        }
    }
    // XSync flushes the sent events and waits for the server, so any refusal reaches the counting
    // handler before the display closes.
    XSync(display.get(), False);
    return asked;
}

void SetLegacyWindowName(Display* display, Window window, const std::string& utf8Title)
{
    if (const std::optional<std::string> latin1 = Utf8ToLatin1(utf8Title)) {
        XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(latin1->data()), static_cast<int>(latin1->size()));
        return;
    }
    char* list[] = {const_cast<char*>(utf8Title.c_str())};
    XTextProperty name{};
    // This call gives Success or a positive count of characters it could not convert; both set the
    // name, while a negative result sets nothing.
    if (Xutf8TextListToTextProperty(display, list, 1, XCompoundTextStyle, &name) >= Success) {
        XSetWMName(display, window, &name);
        XFree(name.value);
    }
}

}  // namespace x11_windows
