// Windows as X sees them: finding another program's windows by the
// process id they carry (_NET_WM_PID), asking them to close as a window
// manager does, and a window's name for clients that read only WM_NAME.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace x11_windows {

// The first <count> numbers of a CARDINAL property; empty when it is absent
// or shorter.
std::vector<long> CardinalProperty(Display* display, Window window, Atom property, long count);

// The windows, top-level or inside a window manager's frames, that carry
// the process's id.
std::vector<Window> WindowsOfProcess(Display* display, long pid);

// Sends WM_DELETE_WINDOW, as a window manager does for a click on the close
// button, to each window of the process that takes that request; the
// program then decides (an editor may ask whether to save). Waits for no
// answer. False when no window took the request: no display, no window yet,
// or none that takes part in it.
bool AskProcessToClose(pid_t pid);

// WM_NAME as ISO 8859-1 text (type STRING) when the title has only its
// characters, else as compound text, so that a client reading WM_NAME
// alone shows the accents too.
void SetLegacyWindowName(Display* display, Window window, const std::string& utf8Title);

}  // namespace x11_windows
