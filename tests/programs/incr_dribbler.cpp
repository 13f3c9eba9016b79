// A clipboard owner that never finishes: it takes the CLIPBOARD selection
// and answers every request for text with an incremental (INCR) transfer
// that hands over one byte at a time, <seconds> after the requestor took
// the one before, for as long as it runs. Prints "owner" once it owns the
// clipboard.
//
//   incr_dribbler <seconds between bytes>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "x_windows.h"

namespace {

using Clock = std::chrono::steady_clock;

// Tracks one requestor's INCR transfer. awaitingDeletion is true while a value sits in the
// property that the requestor has not deleted yet. nextByteAt is when the next byte is due once it
// has.
struct Transfer {
    Atom property = None;
    Atom type = None;
    bool awaitingDeletion = true;
    Clock::time_point nextByteAt{};
};

class Dribbler {
public:
    Dribbler(Display* display, Clock::duration interval)
        : display_(display),
          interval_(interval),
          clipboard_(XInternAtom(display, "CLIPBOARD", False)),
          utf8_(XInternAtom(display, "UTF8_STRING", False)),
          incremental_(XInternAtom(display, "INCR", False)),
          window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0))
    {
    }

    bool TakeClipboard()
    {
        XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
        // Setting the owner can fail without an error, so ownership is confirmed by reading the
        // owner back.
        return XGetSelectionOwner(display_, clipboard_) == window_;
    }

    [[noreturn]] void Serve()
    {
        // Each round drains the queued events, sends the bytes that are due and flushes. It then
        // waits up to 20 ms for the connection, so bytes go out on time even when no event
        // arrives, within about 20 ms.
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                Handle(event);
            }
            SendDueBytes();
            XFlush(display_);
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 20);
        }
    }

private:
    void Handle(const XEvent& event)
    {
        if (event.type == SelectionRequest) {
            Answer(event.xselectionrequest);
        } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
            const auto found = transfers_.find(event.xproperty.window);
            if (found != transfers_.end() && found->second.property == event.xproperty.atom
                && found->second.awaitingDeletion) {
                found->second.awaitingDeletion = false;
                found->second.nextByteAt = Clock::now() + interval_;
            }
        }
    }

    // Text of either kind is promised incrementally; anything else refused.
    void Answer(const XSelectionRequestEvent& request)
    {
        XSelectionEvent answer{};
        answer.type = SelectionNotify;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        answer.property = None;
        if (request.target == utf8_ || request.target == XA_STRING) {
            // The INCR property holds a lower bound on the size. With format 32, Xlib reads the
            // data as longs, hence the long.
            const long size = 1 << 20;
            // Without this mask, no PropertyNotify would arrive for the requestor's deletions, and
            // no byte would follow the size.
            XSelectInput(display_, request.requestor, PropertyChangeMask);
            XChangeProperty(display_, request.requestor, request.property, incremental_, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&size), 1);
            // Keyed by window, so a new request from the same requestor replaces its transfer and
            // restarts at the size.
            transfers_[request.requestor] = Transfer{request.property, request.target, true, {}};
            answer.property = request.property;
        }
        // For targets other than the two text types the property stays None, which refuses the
        // request.
        XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
    }

    void SendDueBytes()
    {
        const Clock::time_point now = Clock::now();
        for (auto& [requestor, transfer] : transfers_) {
            if (!transfer.awaitingDeletion && now >= transfer.nextByteAt) {
                const unsigned char byte = 'E';
                // Each byte carries the requested type in format 8. No zero-length write is ever
                // made, which is what would end the transfer.
                XChangeProperty(display_, requestor, transfer.property, transfer.type, 8, PropModeReplace, &byte, 1);
                transfer.awaitingDeletion = true;
            }
        }
    }

    Display* display_;
    Clock::duration interval_;
    Atom clipboard_;
    Atom utf8_;
    Atom incremental_;
    Window window_;
    std::map<Window, Transfer> transfers_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: incr_dribbler <seconds between bytes>\n", stderr);
        return 2;
    }
    Display* display = x_windows::OpenDisplay();
    if (display == nullptr) {
        return 2;
    }
    // atof gives 0 for a non-number, and then bytes follow each deletion as fast as the loop
    // turns.
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::atof(argv[1])));
    Dribbler dribbler(display, interval);
    if (!dribbler.TakeClipboard()) {
        std::fputs("could not take the clipboard\n", stderr);
        return 1;
    }
    std::puts("owner");
    // The flush lets a reader on a pipe see "owner" at once, before Serve blocks forever.
    std::fflush(stdout);
    dribbler.Serve();
}
