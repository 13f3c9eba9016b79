// The text a selection owner hands over on the X11 selection protocol: one
// property on the requestor's window, or an incremental transfer (INCR) of
// any number of chunks that ends with an empty one. Kept apart from the X
// connection: the reader feeds it what it read from the window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the requestor's property held when it was read.
struct SelectionProperty {
    enum class Kind {
        Missing,       // no such property
        Utf8Text,      // UTF8_STRING, 8-bit
        Latin1Text,    // STRING, 8-bit: ISO 8859-1
        Incremental,   // INCR: the text follows in chunks
        Other,         // any other type or format
    };
    Kind kind = Kind::Missing;
    std::string_view bytes;   // the text bytes of the two text kinds
};

class SelectionTransfer {
public:
    enum class Step {
        AwaitChunk,     // an incremental transfer goes on
        Complete,       // the whole text is here
        LimitReached,   // the text is longer than the limit; its first bytes are kept
        Refused,        // the owner gave no text of a known kind
    };

    // Keeps at most limit bytes of the text.
    explicit SelectionTransfer(std::size_t limit) : limit_(limit) {}

    // The property the owner named in its answer to the request.
    Step TakeAnswer(const SelectionProperty& property);
    // A new value of the property during an incremental transfer.
    Step TakeChunk(const SelectionProperty& property);

    // How many more bytes the text may take; reading one byte more than this
    // shows a text that goes beyond the limit.
    std::size_t Room() const { return limit_ - text_.size(); }
    // How many bytes of the text have arrived.
    std::size_t Received() const { return text_.size(); }
    bool Incremental() const { return incremental_; }

    // The text kept, as UTF-8.
    std::string TakeUtf8Text();

private:
    Step Append(std::string_view bytes);

    std::size_t limit_;
    std::string text_;
    bool incremental_ = false;
    SelectionProperty::Kind textKind_ = SelectionProperty::Kind::Missing;
};
