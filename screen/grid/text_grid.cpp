/*
 * Models a text screen as row-major cells with rows and columns counted from 1, a current colour
 * pair and a cursor with a pending-wrap flag. Print and PrintSpaces route bytes through Draw,
 * LineEnd, Tab and MoveBy; writing the last column sets wrapPending_ instead of moving on, and the
 * next drawn byte or line end carries out the wrap. The grid's last row lies outside the print
 * area, so a line end at the print area's bottom scrolls only the rows above it. Each public call
 * that changes state raises version_ through Changed, so a reader can tell when to rebuild a
 * frame.
 */
#include "text_grid.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTabWidth = 8;

constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kHome = 11;
constexpr std::uint8_t kClearScreen = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kCursorRight = 28;
constexpr std::uint8_t kCursorLeft = 29;
constexpr std::uint8_t kCursorUp = 30;
constexpr std::uint8_t kCursorDown = 31;

constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

// Only the low four bits are used, so any int maps to one of the 16 entries.
std::uint32_t ColorRgb(int colorNumber)
{
    return kPalette[static_cast<std::size_t>(colorNumber & 15)];
}

TextGrid::TextGrid(int columns, int rows)
{
    Resize(columns, rows);
}

void TextGrid::Resize(int columns, int rows)
{
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    // Fresh cells take Cell's defaults, not the current colours, and the size is held to at least
    // one column and one row.
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, Cell{});
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    Changed();
}

int TextGrid::Columns() const { return columns_; }
int TextGrid::Rows() const { return rows_; }

const Cell& TextGrid::At(int row, int column) const
{
    // Cell (r, c) lives at (r-1)*columns + (c-1): with 80 columns, row 2 column 3 is index 82.
    return cells_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

std::span<const Cell> TextGrid::Row(int row) const
{
    return std::span<const Cell>(cells_).subspan(static_cast<std::size_t>(row - 1) * columns_,
                                                 static_cast<std::size_t>(columns_));
}

Cell& TextGrid::CellAt(int row, int column)
{
    return cells_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

Cell TextGrid::InCurrentColors(std::uint8_t byte) const
{
    return Cell{byte, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void TextGrid::SetColor(int foreground, int background)
{
    foreground_ = foreground & 15;
    // SetColor(18, 9) stores foreground 2 and background 1.
    background_ = background & 7;
    Changed();
}

int TextGrid::Foreground() const { return foreground_; }
int TextGrid::Background() const { return background_; }

void TextGrid::Clear()
{
    std::fill(cells_.begin(), cells_.end(), InCurrentColors(' '));
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    Changed();
}

void TextGrid::MoveCursor(int row, int column)
{
    row_ = std::clamp(row, 1, rows_);
    column_ = std::clamp(column, 1, columns_);
    wrapPending_ = false;
    Changed();
}

int TextGrid::CursorRow() const
{
    if (wrapPending_) {
        // A pending wrap reports the row the next byte will land on, held to the print area's
        // bottom, where a scroll will keep it.
        return std::min(row_ + 1, PrintAreaBottom());
    }
    return row_;
}

int TextGrid::CursorColumn() const
{
    return wrapPending_ ? 1 : column_;
}

bool TextGrid::WrapPending() const { return wrapPending_; }

// The print area is every row but the last; a one-row grid prints on its
// only row.
int TextGrid::PrintAreaBottom() const
{
    return std::max(1, rows_ - 1);
}

int TextGrid::CellsLeftOnRow() const
{
    return wrapPending_ ? 0 : columns_ - column_ + 1;
}

void TextGrid::Print(std::string_view item, bool lineEnd, const std::function<void()>& onBell)
{
    // An item moves to a new row only when it would fit on a whole one: a
    // longer item runs on from where the cursor stands, which is what lets
    // a run of blanks wipe a screen area from a given cell onwards.
    const int length = static_cast<int>(item.size());
    // With 80 columns and the cursor at column 75 (6 cells left), a 10-byte item starts on a new
    // row, while a 100-byte item runs on from column 75.
    if (column_ > 1 && !wrapPending_ && length <= columns_ && length > CellsLeftOnRow()) {
        LineEnd();
    }
    for (char c : item) {
        const auto byte = static_cast<std::uint8_t>(c);
        switch (byte) {
        case kBell: Bell(onBell); break;
        case kTab: Tab(); break;
        case kLineFeed:
        case kCarriageReturn: LineEnd(); break;
        case kHome: MoveCursor(1, 1); break;
        case kClearScreen: Clear(); break;
        case kCursorRight: MoveBy(0, 1); break;
        case kCursorLeft: MoveBy(0, -1); break;
        case kCursorUp: MoveBy(-1, 0); break;
        case kCursorDown: MoveBy(1, 0); break;
        default: Draw(byte); break;
        }
    }
    if (lineEnd) {
        LineEnd();
    }
    Changed();
}

void TextGrid::Bell(const std::function<void()>& onBell)
{
    Changed();
    if (onBell) {
        onBell();
    }
}

void TextGrid::PrintSpaces(int count)
{
    // Only the count modulo the width is printed. With 80 columns, 6 cells left and a count of 10,
    // the line ends, 4 blanks remain and they fill columns 1 to 4 of the next row.
    int blanks = std::max(0, count) % columns_;
    const int left = CellsLeftOnRow();
    if (blanks > left) {
        LineEnd();
        blanks -= left;
    }
    for (int i = 0; i < blanks; ++i) {
        Draw(' ');
    }
    Changed();
}

void TextGrid::EraseLastCell()
{
    // With a wrap pending the cursor still stands on the last drawn cell, so only the flag is
    // dropped before that cell is blanked; at row 1 column 1 nothing happens and version_ is
    // unchanged.
    if (wrapPending_) {
        wrapPending_ = false;
    } else if (column_ > 1) {
        --column_;
    } else if (row_ > 1) {
        --row_;
        column_ = columns_;
    } else {
        return;
    }
    CellAt(row_, column_) = InCurrentColors(' ');
    Changed();
}

void TextGrid::Draw(std::uint8_t byte)
{
    // The deferred wrap is finished only now, so filling the last column of the print area's
    // bottom row does not scroll until something follows.
    if (wrapPending_) {
        LineEnd();
    }
    CellAt(row_, column_) = InCurrentColors(byte);
    if (column_ == columns_) {
        wrapPending_ = true;
    } else {
        ++column_;
    }
}

// A pending wrap is the line end already under way, so a line end after it
// moves only one row.
void TextGrid::LineEnd()
{
    wrapPending_ = false;
    column_ = 1;
    // Below the print area's bottom the cursor just moves down; at it the area scrolls and the
    // cursor stays on that row.
    if (row_ < PrintAreaBottom()) {
        ++row_;
        return;
    }
    ScrollPrintArea();
    row_ = PrintAreaBottom();
}

void TextGrid::ScrollPrintArea()
{
    const int bottom = PrintAreaBottom();
    const auto rowCells = static_cast<std::ptrdiff_t>(columns_);
    // With 25 rows the bottom is 24: rows 2 to 24 move up to 1 to 23, row 24 is blanked in the
    // current colours and row 25 is untouched. On a one-row grid the copy is empty and the only
    // row is blanked.
    std::copy(cells_.begin() + rowCells, cells_.begin() + rowCells * bottom, cells_.begin());
    std::fill(cells_.begin() + rowCells * (bottom - 1), cells_.begin() + rowCells * bottom,
              InCurrentColors(' '));
}

void TextGrid::Tab()
{
    // At least one blank is drawn, then blanks run until the column is 1 more than a multiple of 8
    // or the row is full: from column 3, six blanks bring the cursor to column 9.
    do {
        Draw(' ');
    } while (!wrapPending_ && (column_ - 1) % kTabWidth != 0);
}

void TextGrid::MoveBy(int rows, int columns)
{
    // The cursor reaches the last row only if it is already there; from anywhere else down-moves
    // stop at the print area's bottom.
    const int lastRow = row_ == rows_ ? rows_ : PrintAreaBottom();
    row_ = std::clamp(row_ + rows, 1, lastRow);
    column_ = std::clamp(column_ + columns, 1, columns_);
    wrapPending_ = false;
}

void TextGrid::ShowCursor(bool shown)
{
    cursorShown_ = shown;
    Changed();
}

bool TextGrid::CursorShown() const { return cursorShown_; }

std::uint64_t TextGrid::Version() const { return version_; }

void TextGrid::Changed()
{
    ++version_;
}
