#include "x11_clipboard_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <initializer_list>

#include "selection_transfer.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait that may be given up looks at its reason.
constexpr auto kGiveUpLookInterval = std::chrono::milliseconds(20);
// The most text kept: far beyond the 1,024,000 keys a pass can send (the
// key after them must still be seen to raise the capacity error), yet a
// bound on what a runaway owner can make the program hold.
constexpr std::size_t kTextLimit = 64 * 1024 * 1024;
// Windows left to owners that stopped answering (see AbandonWindow); the
// oldest is destroyed beyond this many.
constexpr std::size_t kMostAbandonedWindows = 1024;
constexpr char kPropertyName[] = "KOPZENIT_CLIPBOARD";

struct XFreeDeleter {
    void operator()(unsigned char* data) const { XFree(data); }
};

// When the wait for the owner's next answer or chunk ends.
class TransferClock {
public:
    explicit TransferClock(const ClipboardReadLimits& limits) : limits_(limits), started_(Clock::now()) {}

    Clock::time_point NextDeadline(std::size_t received) const
    {
        return NextAnswerDeadline(limits_, started_, Clock::now(), received);
    }

private:
    ClipboardReadLimits limits_;
    Clock::time_point started_;
};

}  // namespace

class X11ClipboardReader::Connection {
public:
    static std::unique_ptr<Connection> Open()
    {
        Display* display = XOpenDisplay(nullptr);
        return display == nullptr ? nullptr : std::unique_ptr<Connection>(new Connection(display));
    }

    ~Connection() { XCloseDisplay(display_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::string ReadUtf8(const ClipboardReadLimits& limits, const std::function<bool()>& giveUp)
    {
        giveUp_ = giveUp;
        if (XGetSelectionOwner(display_, clipboard_) == None) {
            return {};
        }
        for (const Atom target : {utf8String_, XA_STRING}) {
            SelectionTransfer transfer(kTextLimit);
            switch (Transfer(target, TransferClock(limits), transfer)) {
            case Outcome::Text:
                return transfer.TakeUtf8Text();
            case Outcome::Refused:
                continue;
            case Outcome::Silent:
                return {};
            }
        }
        return {};
    }

private:
    enum class Outcome { Text, Refused, Silent };

    explicit Connection(Display* display)
        : display_(display),
          clipboard_(XInternAtom(display, "CLIPBOARD", False)),
          utf8String_(XInternAtom(display, "UTF8_STRING", False)),
          incremental_(XInternAtom(display, "INCR", False)),
          property_(XInternAtom(display, kPropertyName, False)),
          window_(MakeWindow())
    {
    }

    Window MakeWindow()
    {
        const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, window, PropertyChangeMask);
        return window;
    }

    // One request for the target, answered by one property or by an
    // incremental transfer.
    Outcome Transfer(Atom target, const TransferClock& clock, SelectionTransfer& transfer)
    {
        XConvertSelection(display_, clipboard_, target, property_, window_, CurrentTime);
        XEvent event;
        const bool answered = WaitForEvent(event, clock.NextDeadline(0), [&] {
            return event.type == SelectionNotify && event.xselection.requestor == window_
                && event.xselection.selection == clipboard_;
        });
        if (!answered) {
            AbandonWindow();
            return Outcome::Silent;
        }
        if (event.xselection.property == None) {
            return Outcome::Refused;
        }
        // Reading the INCR property deletes it, which asks the owner for
        // the first chunk; deleting each chunk asks for the next.
        SelectionTransfer::Step step = transfer.TakeAnswer(ReadProperty(transfer).view);
        while (step == SelectionTransfer::Step::AwaitChunk) {
            const bool chunk = WaitForEvent(event, clock.NextDeadline(transfer.Received()), [&] {
                return event.type == PropertyNotify && event.xproperty.window == window_
                    && event.xproperty.atom == property_ && event.xproperty.state == PropertyNewValue;
            });
            if (!chunk) {
                AbandonWindow();
                return Outcome::Silent;
            }
            step = transfer.TakeChunk(ReadProperty(transfer).view);
        }
        const bool transferOpen = transfer.Incremental() && step != SelectionTransfer::Step::Complete;
        if (transferOpen) {
            AbandonWindow();
        }
        if (step == SelectionTransfer::Step::Refused) {
            return transfer.Incremental() ? Outcome::Silent : Outcome::Refused;
        }
        return Outcome::Text;
    }

    struct ReadValue {
        std::unique_ptr<unsigned char, XFreeDeleter> data;
        SelectionProperty view;
    };

    // Reads and deletes the property; one byte more than the transfer has
    // room for shows a text beyond the limit (such a property stays).
    ReadValue ReadProperty(const SelectionTransfer& transfer)
    {
        const long longs = static_cast<long>(transfer.Room() / 4 + 1);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display_, window_, property_, 0, longs, True, AnyPropertyType,
                                              &type, &format, &count, &after, &data);
        ReadValue value{std::unique_ptr<unsigned char, XFreeDeleter>(data), {}};
        if (status != Success || type == None) {
            return value;
        }
        const bool bytes = format == 8;
        if (type == incremental_) {
            value.view.kind = SelectionProperty::Kind::Incremental;
        } else if (type == utf8String_ && bytes) {
            value.view.kind = SelectionProperty::Kind::Utf8Text;
        } else if (type == XA_STRING && bytes) {
            value.view.kind = SelectionProperty::Kind::Latin1Text;
        } else {
            value.view.kind = SelectionProperty::Kind::Other;
        }
        if (bytes && data != nullptr) {
            value.view.bytes = std::string_view(reinterpret_cast<const char*>(data), count);
        }
        return value;
    }

    // Waits for the event the test picks out, discarding every other, until
    // the deadline or until the read is given up.
    template <class Wanted>
    bool WaitForEvent(XEvent& event, Clock::time_point deadline, Wanted wanted)
    {
        for (;;) {
            while (XPending(display_) > 0) {
                XNextEvent(display_, &event);
                if (wanted()) {
                    return true;
                }
            }
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || (giveUp_ && giveUp_())) {
                return false;
            }
            if (giveUp_) {
                left = std::min<std::chrono::milliseconds>(left, kGiveUpLookInterval);
            }
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

    // An owner that stopped answering may still answer later, into the
    // requestor's window; a window destroyed under it would make such an
    // owner fail, and some (xclip among them) then end and lose the user's
    // text. So the window is left to it, and the next request comes from a
    // new window, where no late answer can be mistaken for a new one.
    void AbandonWindow()
    {
        abandoned_.push_back(window_);
        if (abandoned_.size() > kMostAbandonedWindows) {
            XDestroyWindow(display_, abandoned_.front());
            abandoned_.pop_front();
        }
        window_ = MakeWindow();
    }

    Display* display_;
    Atom clipboard_;
    Atom utf8String_;
    Atom incremental_;
    Atom property_;
    Window window_;
    std::deque<Window> abandoned_;
    std::function<bool()> giveUp_;   // of the read under way
};

Clock::time_point NextAnswerDeadline(const ClipboardReadLimits& limits, Clock::time_point started,
                                     Clock::time_point now, std::size_t received)
{
    const auto earned = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(received) / limits.bytesPerExtraSecond));
    return std::min(now + limits.answer, started + limits.transfer + earned);
}

X11ClipboardReader::X11ClipboardReader() = default;

X11ClipboardReader::~X11ClipboardReader() = default;

std::string X11ClipboardReader::ReadUtf8(const ClipboardReadLimits& limits, const std::function<bool()>& giveUp)
{
    if (!connection_) {
        connection_ = Connection::Open();
    }
    return connection_ ? connection_->ReadUtf8(limits, giveUp) : std::string();
}
