// Reading keys: at once, a counted number, any new press, or a typed line.
#include <cmath>
#include <optional>

#include "layer.h"
#include "line_editor.h"
#include "screen.h"

namespace {

// The next key from the buffer, waiting for one as long as it takes.
Text NextKey(Layer& layer)
{
    std::optional<Text> key;
    layer.backend.WaitUntil(std::nullopt, Waiting::ForKey, [&] {
        key = layer.keys.Take();
        return key.has_value();
    });
    return *key;
}

void EchoChange(const LineEditor::Change& change)
{
    WithGrid([&](TextGrid& grid) {
        for (int i = 0; i < change.erased; ++i) {
            grid.EraseLastCell();
        }
        // Byte by byte, so a run of Tab blanks is never moved to a new row.
        for (char byte : change.added) {
            grid.Print(Text(1, byte), false);
        }
    });
}

// Edits one line at the cursor with a visible cursor, then ends the line.
LineEditor EditLine(EntryTarget target)
{
    Layer& layer = TheLayer();
    LineEditor editor(target);
    WithGrid([](TextGrid& grid) { grid.ShowCursor(true); });
    while (!editor.Finished()) {
        EchoChange(editor.Key(NextKey(layer)));
    }
    WithGrid([](TextGrid& grid) {
        grid.ShowCursor(false);
        grid.Print({}, true);
    });
    return editor;
}

}  // namespace

Text ReadKeyNoWait()
{
    Layer& layer = TheLayer();
    layer.backend.BeforeKeyCheck();
    return layer.keys.Take().value_or(Text{});
}

Text ReadKeys(int count)
{
    Layer& layer = TheLayer();
    Text firstBytes;
    for (int i = 0; i < count; ++i) {
        firstBytes += NextKey(layer).at(0);
    }
    return firstBytes;
}

void WaitForKey(std::optional<double> seconds)
{
    Layer& layer = TheLayer();
    const bool timed = seconds && *seconds > 0;
    if (timed) {
        layer.backend.BeforeTimedWait();
    }
    const std::int64_t deadline = layer.backend.NowMs() + (timed ? std::llround(*seconds * 1000.0) : 0);
    const std::uint64_t pressesBefore = layer.keys.Presses();
    layer.backend.WaitUntil(timed ? std::optional(deadline) : std::nullopt,
                            timed ? Waiting::ForKeyOrTime : Waiting::ForKey,
                            [&] { return layer.keys.Presses() != pressesBefore; });
}

void InputLine(Text& target)
{
    target = EditLine(EntryTarget::Text).TextValue();
}

void InputLine(std::int16_t& target)
{
    target = EditLine(EntryTarget::Integer).IntegerValue();
}
