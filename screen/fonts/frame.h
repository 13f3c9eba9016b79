// The picture of the text screen: every cell's background, its glyph in the
// foreground colour, and the line editor's cursor. The window shows it; the
// tests compare it with screenshots pixel for pixel.
#pragma once

#include <string>
#include <vector>

#include "font_bank.h"
#include "image.h"
#include "text_grid.h"

// Glyph coverage from this value up is drawn in the foreground colour, so
// TrueType glyphs come out in the two colours of the cell.
constexpr std::uint8_t kInkThreshold = 128;

// The frame as the window shows it, kept as the cells it was drawn from.
// A change of the grid draws again only the cell rows in which a cell or
// the cursor changed, one at a time into a buffer of one cell row, so no
// whole picture is built, compared or held beside the window's texture.
class ScreenFrame {
public:
    // Takes the grid in the screen font as the frame's and gives the cell
    // rows (from 1) that look different now, top down: every row after a
    // new grid size or font. The caller holds the grid's lock; the rest
    // needs it no longer.
    std::vector<int> TakeChanges(const TextGrid& grid, const FontBank& fonts, int screenFont);
    int Width() const { return row_.width; }
    int Height() const { return rows_ * row_.height; }
    // The first pixel row of a cell row.
    int Top(int row) const { return (row - 1) * row_.height; }
    // Draws one cell row: Width() x the cell's height, valid until the next
    // call.
    const Image& DrawRow(int row);
    // Draws the cell rows into a picture of the frame's size.
    void DrawRowsInto(Image& picture, const std::vector<int>& rows);

private:
    // The line editor's cursor where it is drawn; row 0 when not drawn.
    struct CursorMark {
        int row = 0;
        int column = 0;
        int ink = 0;
        bool operator==(const CursorMark&) const = default;
    };

    bool TakeNewShape(const TextGrid& grid, const GlyphSet& glyphs);
    std::vector<bool> TakeChangedRows(const TextGrid& grid, bool everyRow);

    const GlyphSet* glyphs_ = nullptr;   // the font bank keeps every glyph set it gave
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;            // as the frame shows them
    CursorMark cursor_;
    Image row_;                          // one cell row's pixels
};

// A whole frame drawn afresh. The caller holds the grid's lock.
Image BuildFrame(const TextGrid& grid, const FontBank& fonts, int screenFont);

// The colour of a colour number in the frame's pixel format.
std::uint32_t FramePixel(int colorNumber);

// Writes the frame as a binary PPM picture, for comparison with screenshots.
// The file appears whole or not at all.
bool WriteFramePpm(const Image& frame, const std::string& path);
