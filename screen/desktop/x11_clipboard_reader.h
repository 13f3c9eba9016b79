// Reads the text of the X11 CLIPBOARD selection, speaking the selection
// protocol itself through a connection of its own to the X server, with a
// small hidden window of its own as the requestor. It asks the owner for
// UTF8_STRING, and for STRING (ISO 8859-1) when the owner has no UTF-8;
// takes incremental (INCR) transfers of any size; and never takes, changes
// or clears the selection, nor reads the old cut buffers. Used by one
// thread at a time.
#pragma once

#include <memory>
#include <string>

class X11ClipboardReader {
public:
    X11ClipboardReader();
    ~X11ClipboardReader();
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    // The clipboard's text as UTF-8. Empty when no program owns the
    // clipboard, when its owner has no text or stops answering, or when
    // there is no X display. Waits at most a few seconds for each answer
    // or chunk of the owner, however long the whole text takes.
    std::string ReadUtf8();

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};
