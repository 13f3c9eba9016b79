// Printing on the text grid.
#include "layer.h"
#include "screen.h"

namespace {

constexpr int kBellPauseMs = 250;

}  // namespace

void SetTextColor(int foreground, std::optional<int> background)
{
    WithGrid([&](TextGrid& grid) { grid.SetColor(foreground, background.value_or(grid.Background())); });
}

void ClearScreen()
{
    WithGrid([](TextGrid& grid) { grid.Clear(); });
}

void MoveCursor(int row, int column)
{
    WithGrid([&](TextGrid& grid) { grid.MoveCursor(row, column); });
}

int CursorRow()
{
    return WithGrid([](TextGrid& grid) { return grid.CursorRow(); });
}

int CursorColumn()
{
    return WithGrid([](TextGrid& grid) { return grid.CursorColumn(); });
}

// A bell pauses with the bytes before it on the screen; the grid is let go
// meanwhile, so the frames show them.
void PrintText(const Text& item, LineEnd end)
{
    Layer& layer = TheLayer();
    const GridChangeWatch watch(layer);
    std::unique_lock lock(layer.gridMutex);
    layer.grid.Print(item, end == LineEnd::Yes, [&] {
        lock.unlock();
        layer.backend.GridChanged();
        layer.backend.SleepMs(kBellPauseMs, Waiting::ForTime);
        lock.lock();
    });
}

void PrintSpaces(int count)
{
    WithGrid([&](TextGrid& grid) { grid.PrintSpaces(count); });
}
