// The text screen as a model: cells, colours, cursor and print rules. It
// knows nothing of fonts or drawing; the frame builder reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

struct Cell {
    std::uint8_t byte = ' ';
    std::uint8_t foreground = 7;   // 0..15
    std::uint8_t background = 0;   // 0..7
    bool operator==(const Cell&) const = default;
};

// The 16 colours as 0xRRGGBB.
std::uint32_t ColorRgb(int colorNumber);

class TextGrid {
public:
    TextGrid(int columns = 80, int rows = 25);

    // Rebuilds the grid with that many cells, all blank, cursor at 1,1.
    void Resize(int columns, int rows);
    int Columns() const;
    int Rows() const;
    const Cell& At(int row, int column) const;
    std::span<const Cell> Row(int row) const;

    void SetColor(int foreground, int background);  // background keeps its low 3 bits
    int Foreground() const;
    int Background() const;

    void Clear();
    void MoveCursor(int row, int column);
    int CursorRow() const;      // the next row while a wrap is pending
    int CursorColumn() const;   // 1 while a wrap is pending
    bool WrapPending() const;

    // Prints one item. A bell byte (7) draws nothing; onBell is called where
    // it stands, with the bytes before it already in the cells, so the
    // caller's pause comes between them and the bytes after it.
    void Print(std::string_view item, bool lineEnd, const std::function<void()>& onBell = {});
    void PrintSpaces(int count);
    // Takes back the last drawn cell, as Backspace does in the line editor:
    // the cursor steps back onto it (over a row end too) and it turns blank.
    void EraseLastCell();

    // The line editor's cursor is shown while a line is being typed.
    void ShowCursor(bool shown);
    bool CursorShown() const;

    // Counts every change, so a frame is built only when it moved.
    std::uint64_t Version() const;

private:
    Cell& CellAt(int row, int column);
    Cell InCurrentColors(std::uint8_t byte) const;
    int PrintAreaBottom() const;
    int CellsLeftOnRow() const;
    void Changed();
    void Draw(std::uint8_t byte);
    void Bell(const std::function<void()>& onBell);
    void LineEnd();
    void ScrollPrintArea();
    void Tab();
    void MoveBy(int rows, int columns);

    int columns_ = 80;
    int rows_ = 25;
    std::vector<Cell> cells_;
    int foreground_ = 7;
    int background_ = 0;
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;
    bool cursorShown_ = false;
    std::uint64_t version_ = 0;
};
