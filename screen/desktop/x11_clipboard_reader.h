// Reads the text of the X11 CLIPBOARD selection, speaking the selection
// protocol itself through a connection of its own to the X server, with a
// small hidden window of its own as the requestor. It asks the owner for
// UTF8_STRING, and for STRING (ISO 8859-1) when the owner has no UTF-8;
// takes incremental (INCR) transfers of any size; and never takes, changes
// or clears the selection, nor reads the old cut buffers. Used by one
// thread at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// How long a read waits for the clipboard's owner before it takes the
// empty text: for each answer or chunk, and for the whole transfer, which
// gets a second more for every bytesPerExtraSecond that arrive, so that a
// long text from a working owner comes through while an owner that
// trickles its text, or sends it again and again, cannot hold the reader.
struct ClipboardReadLimits {
    std::chrono::milliseconds answer;
    std::chrono::milliseconds transfer;
    std::size_t bytesPerExtraSecond;
};

// For a text the program waits for (the 64 MiB limit comes within two
// minutes even at the slowest pace allowed).
inline constexpr ClipboardReadLimits kPatientClipboardRead{std::chrono::seconds(2), std::chrono::seconds(5),
                                                           512 * 1024};
// For a loop that polls the clipboard and looks at the keyboard between
// its reads, which a silent owner must not slow down.
inline constexpr ClipboardReadLimits kBriefClipboardRead{std::chrono::milliseconds(500),
                                                         std::chrono::milliseconds(500), 512 * 1024};

// When the wait for the owner's next answer or chunk ends, `now`, in a
// transfer begun at `started` that has brought `received` bytes so far: at
// the answer's limit, or sooner at the whole transfer's.
std::chrono::steady_clock::time_point NextAnswerDeadline(const ClipboardReadLimits& limits,
                                                         std::chrono::steady_clock::time_point started,
                                                         std::chrono::steady_clock::time_point now,
                                                         std::size_t received);

class X11ClipboardReader {
public:
    X11ClipboardReader();
    ~X11ClipboardReader();
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    // The clipboard's text as UTF-8. Empty when no program owns the
    // clipboard, when its owner has no text or does not answer within the
    // limits, when giveUp (looked at every few milliseconds while the
    // reader waits) says so, or when there is no X display.
    std::string ReadUtf8(const ClipboardReadLimits& limits, const std::function<bool()>& giveUp = {});

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};
