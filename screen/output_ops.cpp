// Printing on the text grid.
#include "layer.h"
#include "screen.h"

void SetTextColor(int foreground, std::optional<int> background)
{
    // With no background given, the grid's current background is kept, so SetTextColor(kYellow)
    // changes only the foreground.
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

void PrintText(const Text& item, LineEnd end)
{
    // Print returns how long to pause; the sleep runs after WithGrid has returned, outside the
    // grid access, and a pause of 0 or less skips it.
    const int pauseMs = WithGrid([&](TextGrid& grid) { return grid.Print(item, end == LineEnd::Yes); });
    if (pauseMs > 0) {
        TheLayer().backend.SleepMs(pauseMs, Waiting::ForTime);
    }
}

void PrintSpaces(int count)
{
    WithGrid([&](TextGrid& grid) { grid.PrintSpaces(count); });
}
