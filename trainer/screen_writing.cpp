/*
 * Each piece sets its colour before its text; a count of zero or less prints no line end.
 */
#include "screen_writing.h"

void PrintPieces(std::initializer_list<ColoredPiece> pieces)
{
    for (const ColoredPiece& piece : pieces) {
        SetTextColor(piece.color);
        PrintText(piece.text);
    }
}

void PrintLineEnds(int count)
{
    for (int printed = 0; printed < count; ++printed) {
        PrintText("", LineEnd::Yes);
    }
}
