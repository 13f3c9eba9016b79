// Window and grid operations.
#include "layer.h"
#include "screen.h"

void SelectTextScreen()
{
    // The screen of character cells in the built-in font: what every
    // program starts with, and what it returns to from a loaded font.
    WithGrid([](TextGrid&) { TheLayer().screenFont = FontBank::kBuiltIn; });
}

void SetTextGrid(int columns, int rows)
{
    WithGrid([&](TextGrid& grid) { grid.Resize(columns, rows); });
    TheLayer().backend.GridResized();
}

void PlaceWindow(int x, int y)
{
    TheLayer().backend.PlaceWindow(x, y);
}

void SetWindowTitle(const Text& title)
{
    TheLayer().backend.TitleChanged(title);
}
