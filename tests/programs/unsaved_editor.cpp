// A stand-in for a text editor holding unsaved text: a window that sets
// _NET_WM_PID and takes part in WM_DELETE_WINDOW, and that, asked to close,
// does not close but (as an editor asks whether to save) appends the line
// "asked to close" to the file named by UNSAVED_EDITOR_RECORD. A signal
// ends it as it ends any process.
//
//   UNSAVED_EDITOR_RECORD=<file> unsaved_editor
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "x_windows.h"

namespace {

void Record(const char* line)
{
    const char* file = std::getenv("UNSAVED_EDITOR_RECORD");
    if (file != nullptr) {
        std::ofstream(file, std::ios::app) << line << '\n';
    }
}

Window MakeEditorWindow(Display* display, Atom deleteWindow)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 300, 200, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    XStoreName(display, window, "unsaved editor");
    XClassHint classHint{const_cast<char*>("unsaved_editor"), const_cast<char*>("UnsavedEditor")};
    XSetClassHint(display, window, &classHint);
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    Atom protocols[] = {deleteWindow};
    XSetWMProtocols(display, window, protocols, 1);
    XMapWindow(display, window);
    return window;
}

}  // namespace

int main()
{
    Display* display = x_windows::OpenDisplay();
    if (display == nullptr) {
        return 2;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    MakeEditorWindow(display, deleteWindow);
    Record("started");
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == protocols
            && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
            Record("asked to close");
        }
    }
}
