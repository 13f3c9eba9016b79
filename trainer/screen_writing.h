// How the trainer's screens write: prompts and menu rows piece by piece,
// each piece in its own colour with no line end between pieces, and runs of
// line ends that leave empty rows.
#pragma once

#include <initializer_list>

#include "screen.h"

struct ColoredPiece {
    int color;
    Text text;
};

// Leaves the colour of the last piece in force.
void PrintPieces(std::initializer_list<ColoredPiece> pieces);

void PrintLineEnds(int count);
