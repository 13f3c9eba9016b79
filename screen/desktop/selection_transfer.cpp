/*
 * Takes the property values the reader hands over: the first answer either opens an incremental
 * transfer or holds the whole text, and later chunks append until an empty one ends it. Every
 * append is cut at the limit.
 */
#include "selection_transfer.h"

#include <algorithm>

#include "code_page.h"

namespace {

using Kind = SelectionProperty::Kind;

bool IsText(Kind kind)
{
    return kind == Kind::Utf8Text || kind == Kind::Latin1Text;
}

}  // namespace

SelectionTransfer::Step SelectionTransfer::TakeAnswer(const SelectionProperty& property)
{
    if (property.kind == Kind::Incremental) {
        incremental_ = true;
        return Step::AwaitChunk;
    }
    if (!IsText(property.kind)) {
        return Step::Refused;
    }
    textKind_ = property.kind;
    const Step step = Append(property.bytes);
    // A single property holds the whole text, so an append that fits counts as Complete, not
    // AwaitChunk.
    return step == Step::AwaitChunk ? Step::Complete : step;
}

// Every chunk has the text's type: a chunk of another type breaks the
// transfer. A chunk that is gone when read is waited for again.
SelectionTransfer::Step SelectionTransfer::TakeChunk(const SelectionProperty& property)
{
    if (property.kind == Kind::Missing) {
        return Step::AwaitChunk;
    }
    // textKind_ is still Missing after an INCR answer, so the first chunk sets the kind the rest
    // must match.
    if (!IsText(property.kind) || (textKind_ != Kind::Missing && property.kind != textKind_)) {
        return Step::Refused;
    }
    textKind_ = property.kind;
    if (property.bytes.empty()) {
        return Step::Complete;
    }
    return Append(property.bytes);
}

SelectionTransfer::Step SelectionTransfer::Append(std::string_view bytes)
{
    const std::size_t room = Room();
    text_.append(bytes.substr(0, std::min(bytes.size(), room)));
    // With room 3, a 5-byte chunk keeps 3 bytes and gives LimitReached; a 3-byte chunk keeps all
    // and still awaits more.
    return bytes.size() > room ? Step::LimitReached : Step::AwaitChunk;
}

std::string SelectionTransfer::TakeUtf8Text()
{
    if (textKind_ == Kind::Latin1Text) {
        return Latin1ToUtf8(text_);
    }
    return std::move(text_);
}
