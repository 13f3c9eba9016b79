/*
 * Tests TextGrid, a grid of cells counted from row 1, column 1, with a cursor, current colours and
 * a version counter that moves on each change. The tests change it through MoveCursor, SetColor,
 * Print, PrintSpaces, Clear and EraseLastCell, then read it back through At and the cursor
 * getters. Print's wrap rule comes first: an item that does not fit the rest of its row starts a
 * new row, one that fits exactly leaves a wrap pending, and one longer than a row runs on from the
 * cursor. Control bytes act rather than being drawn, and the bottom row is kept when rows scroll.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text_grid.h"

namespace {

// Reads each cell's byte from column 1 to Columns(), so a 10-column row always gives 10
// characters, blanks included.
std::string RowText(const TextGrid& grid, int row)
{
    std::string text;
    for (int column = 1; column <= grid.Columns(); ++column) {
        text += static_cast<char>(grid.At(row, column).byte);
    }
    return text;
}

std::string Blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

// Marks every cell so that blanks written over them show.
void FillWith(TextGrid& grid, char byte)
{
    for (int row = 1; row <= grid.Rows(); ++row) {
        grid.MoveCursor(row, 1);
        // A full row leaves a wrap pending, and the next MoveCursor cancels it, so each row is
        // filled from its own column 1.
        grid.Print(std::string(static_cast<std::size_t>(grid.Columns()), byte), false);
    }
}

struct Position {
    int row;
    int column;
};

Position CursorOf(const TextGrid& grid)
{
    return {grid.CursorRow(), grid.CursorColumn()};
}

}  // namespace

TEST(TextGridTest, ResizedGridIsBlankWithCursorHome)
{
    TextGrid grid;
    // Moving the cursor first shows that Resize homes it rather than keeping (5, 5); the far
    // corner equal to a default Cell shows the grid is blank.
    grid.MoveCursor(5, 5);
    grid.Resize(22, 5);
    EXPECT_EQ(grid.Columns(), 22);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
    EXPECT_EQ(grid.At(5, 22), Cell{});
}

TEST(TextGridTest, PaletteGivesTheSixteenColours)
{
    EXPECT_EQ(ColorRgb(0), 0x000000u);
    EXPECT_EQ(ColorRgb(6), 0xAA5500u);
    EXPECT_EQ(ColorRgb(7), 0xAAAAAAu);
    EXPECT_EQ(ColorRgb(12), 0xFF5555u);
    EXPECT_EQ(ColorRgb(14), 0xFFFF55u);
}

TEST(TextGridTest, BackgroundKeepsItsLowThreeBits)
{
    TextGrid grid;
    // Background 12 is 1100 in binary, so its low three bits give 4; foreground 14 stays whole.
    grid.SetColor(14, 12);
    grid.Print("A", false);
    EXPECT_EQ(grid.At(1, 1), (Cell{'A', 14, 4}));
}

TEST(TextGridTest, ItemThatDoesNotFitStartsOnANewRow)
{
    TextGrid grid(120, 55);
    grid.MoveCursor(3, 117);
    // At column 117 of 120 only 4 cells remain for 5 bytes, so row 3 stays blank and "[COM]" goes
    // to row 4, leaving the cursor at column 6.
    grid.Print("[COM]", false);
    EXPECT_EQ(RowText(grid, 3), Blanks(120));
    EXPECT_EQ(RowText(grid, 4).substr(0, 5), "[COM]");
    EXPECT_EQ(grid.CursorColumn(), 6);
}

TEST(TextGridTest, ItemThatFitsExactlyStaysAndLeavesAWrapPending)
{
    TextGrid grid(120, 55);
    grid.MoveCursor(3, 116);
    // Columns 116 to 120 take the 5 bytes exactly; while the wrap is pending the cursor reads (4,
    // 1) although nothing is on row 4.
    grid.Print("[COM]", false);
    EXPECT_EQ(RowText(grid, 3).substr(115), "[COM]");
    EXPECT_TRUE(grid.WrapPending());
    EXPECT_EQ(grid.CursorRow(), 4);
    EXPECT_EQ(grid.CursorColumn(), 1);
}

TEST(TextGridTest, ItemLongerThanARowRunsOnFromTheCursor)
{
    TextGrid grid(120, 55);
    FillWith(grid, '#');
    grid.MoveCursor(8, 50);
    // A 500-byte item is longer than any row, so it starts at (8, 50) and keeps the 49 '#' cells
    // before it, instead of moving to a new row.
    grid.Print(Blanks(500), true);
    EXPECT_EQ(RowText(grid, 8), std::string(49, '#') + Blanks(71));
    for (int row = 9; row <= 11; ++row) {
        EXPECT_EQ(RowText(grid, row), Blanks(120)) << row;
    }
    // 500 - 71 - 3 * 120 = 69 blanks on row 12.
    EXPECT_EQ(RowText(grid, 12), Blanks(69) + std::string(51, '#'));
    EXPECT_EQ(CursorOf(grid).row, 13);
    EXPECT_EQ(CursorOf(grid).column, 1);
}

TEST(TextGridTest, FiveHundredBlanksFromColumnOneCoverFourRowsAndTwenty)
{
    TextGrid grid(120, 55);
    FillWith(grid, '#');
    grid.MoveCursor(8, 1);
    // 500 is 4 × 120 + 20: rows 8 to 11 and 20 cells of row 12 go blank, the line end puts the
    // cursor at (13, 1), and row 13 stays untouched.
    grid.Print(Blanks(500), true);
    EXPECT_EQ(RowText(grid, 7), std::string(120, '#'));
    EXPECT_EQ(RowText(grid, 11), Blanks(120));
    EXPECT_EQ(RowText(grid, 12), Blanks(20) + std::string(100, '#'));
    EXPECT_EQ(RowText(grid, 13), std::string(120, '#'));
    EXPECT_EQ(grid.CursorRow(), 13);
    EXPECT_EQ(grid.CursorColumn(), 1);
}

TEST(TextGridTest, FullRowWithLineEndLeavesNoBlankRow)
{
    TextGrid grid(22, 5);
    grid.Print(std::string(22, 'V'), true);
    // The line end uses the wrap that the full 22-byte row left pending rather than adding to it,
    // so "next" lands on row 2, not row 3.
    grid.Print("next", false);
    EXPECT_EQ(RowText(grid, 1), std::string(22, 'V'));
    EXPECT_EQ(RowText(grid, 2).substr(0, 4), "next");
}

TEST(TextGridTest, PendingWrapSendsTheNextItemToTheNextRow)
{
    TextGrid grid(10, 5);
    grid.Print("0123456789", false);
    grid.Print("ab", false);
    EXPECT_EQ(RowText(grid, 2).substr(0, 2), "ab");
    EXPECT_EQ(grid.CursorColumn(), 3);
}

TEST(TextGridTest, MovingTheCursorCancelsAPendingWrap)
{
    TextGrid grid(10, 5);
    grid.Print("0123456789", false);
    // MoveCursor(1, 10) drops the pending wrap, so "X" overwrites column 10 of row 1.
    grid.MoveCursor(1, 10);
    EXPECT_FALSE(grid.WrapPending());
    grid.Print("X", false);
    EXPECT_EQ(RowText(grid, 1), "012345678X");
}

TEST(TextGridTest, LineEndBelowThePrintAreaScrollsItButNotTheLastRow)
{
    TextGrid grid(10, 4);
    grid.MoveCursor(4, 1);
    grid.Print("status", false);
    grid.MoveCursor(1, 1);
    grid.Print("one", true);
    grid.Print("two", true);
    grid.SetColor(7, 1);
    // The line end after "three" on row 3 would reach row 4, outside the print area, so rows 1 to
    // 3 scroll up and row 3 is blanked with background 1, while "status" on row 4 stays.
    grid.Print("three", true);
    EXPECT_EQ(RowText(grid, 1), "two       ");
    EXPECT_EQ(RowText(grid, 2), "three     ");
    EXPECT_EQ(RowText(grid, 3), Blanks(10));
    EXPECT_EQ(grid.At(3, 1).background, 1);
    EXPECT_EQ(RowText(grid, 4), "status    ");
    EXPECT_EQ(grid.CursorRow(), 3);
}

TEST(TextGridTest, CursorRowWhilePendingStopsAtThePrintAreasLastRow)
{
    TextGrid grid(10, 4);
    grid.MoveCursor(3, 1);
    // With the wrap pending on row 3, the last row of the print area, the cursor reads (3, 1), not
    // (4, 1).
    grid.Print("0123456789", false);
    EXPECT_EQ(grid.CursorRow(), 3);
    EXPECT_EQ(grid.CursorColumn(), 1);
}

TEST(TextGridTest, ControlBytesAreNotDrawn)
{
    struct Case {
        std::string item;
        std::string row1;
        std::string row2;
        Position cursor;
        int bells;
    };
    // As the table expects: 0x07 is not drawn and calls the bell once per byte, a tab moves to
    // column 9, \r and \n both start the next row, and 0xAF, 0x1b and 0x01 are drawn like letters.
    const Case cases[] = {
        {"a\x07z", "az              ", Blanks(16), {1, 3}, 1},
        {"\x07\x07", Blanks(16), Blanks(16), {1, 1}, 2},
        {"a\tb", "a       b       ", Blanks(16), {1, 10}, 0},
        {"\tb", "        b       ", Blanks(16), {1, 10}, 0},
        {"ab\rc", "ab              ", "c               ", {2, 2}, 0},
        {"ab\nc", "ab              ", "c               ", {2, 2}, 0},
        {"ab\x0b" "c", "cb              ", Blanks(16), {1, 2}, 0},
        {"ab\x1d\x1d" "c", "cb              ", Blanks(16), {1, 2}, 0},
        {"ab\x1c" "c", "ab c            ", Blanks(16), {1, 5}, 0},
        {"ab\x1f" "c", "ab              ", "  c             ", {2, 4}, 0},
        {"\x1f\x1e" "c", "c               ", Blanks(16), {1, 2}, 0},
        {"ab\x0c" "c", "c               ", Blanks(16), {1, 2}, 0},
        {"\xAF\x1b\x01", "\xAF\x1b\x01             ", Blanks(16), {1, 4}, 0},
    };
    for (const Case& c : cases) {
        TextGrid grid(16, 5);
        int bells = 0;
        grid.Print(c.item, false, [&] { ++bells; });
        EXPECT_EQ(RowText(grid, 1), c.row1) << c.item;
        EXPECT_EQ(RowText(grid, 2), c.row2) << c.item;
        EXPECT_EQ(grid.CursorRow(), c.cursor.row) << c.item;
        EXPECT_EQ(grid.CursorColumn(), c.cursor.column) << c.item;
        EXPECT_EQ(bells, c.bells) << c.item;
    }
}

TEST(TextGridTest, BellCallsBackWithTheBytesBeforeItInTheCells)
{
    TextGrid grid(16, 5);
    std::string rowAtBell;
    Position cursorAtBell{};
    std::uint64_t versionAtBell = 0;
    const std::uint64_t versionBefore = grid.Version();
    // When the callback runs, "ab" is already in the cells, the cursor is at (1, 3) and Version
    // has moved; "cd" is drawn only after it returns.
    grid.Print("ab\x07" "cd", false, [&] {
        rowAtBell = RowText(grid, 1);
        cursorAtBell = CursorOf(grid);
        versionAtBell = grid.Version();
    });
    EXPECT_EQ(rowAtBell, "ab" + Blanks(14));
    EXPECT_EQ(cursorAtBell.row, 1);
    EXPECT_EQ(cursorAtBell.column, 3);
    EXPECT_GT(versionAtBell, versionBefore);
    EXPECT_EQ(RowText(grid, 1), "abcd" + Blanks(12));
}

TEST(TextGridTest, TabAtTheRowEndStopsAtTheWrap)
{
    TextGrid grid(16, 5);
    grid.MoveCursor(1, 12);
    // From column 12 the next tab stop lies past the 16-column row, so the tab stops at the row
    // end with a wrap pending, and "x" lands at (2, 1).
    grid.Print("\tx", false);
    EXPECT_EQ(RowText(grid, 1), Blanks(16));
    EXPECT_EQ(RowText(grid, 2), "x" + Blanks(15));
}

TEST(TextGridTest, ClearBlanksInCurrentColoursAndHomesTheCursor)
{
    TextGrid grid(10, 4);
    grid.Print("0123456789", false);
    grid.SetColor(4, 7);
    // Clear blanks every cell in the colours set just before it, not the defaults, and also drops
    // the wrap left pending by the full row.
    grid.Clear();
    EXPECT_EQ(grid.At(1, 1), (Cell{' ', 4, 7}));
    EXPECT_EQ(grid.At(4, 10), (Cell{' ', 4, 7}));
    EXPECT_FALSE(grid.WrapPending());
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
}

TEST(TextGridTest, PrintSpacesTakesTheCountModuloTheColumns)
{
    struct Case {
        int startColumn;
        int count;
        Position cursor;
    };
    // Each case starts on row 8 of a 120-column grid; the count is first reduced modulo 120, and a
    // count of 0 or less moves nothing.
    const Case cases[] = {
        {1, 500, {8, 21}},     // 500 mod 120 = 20
        {1, 120, {8, 1}},      // 0 blanks
        {50, 20, {8, 70}},
        {110, 20, {9, 10}},    // 11 cells left: a line end and 9 blanks
        {101, 20, {9, 1}},     // exactly the rest of the row: wrap pending
        {1, -3, {8, 1}},
    };
    for (const Case& c : cases) {
        TextGrid grid(120, 55);
        FillWith(grid, '#');
        grid.MoveCursor(8, c.startColumn);
        grid.PrintSpaces(c.count);
        EXPECT_EQ(grid.CursorRow(), c.cursor.row) << c.startColumn << " " << c.count;
        EXPECT_EQ(grid.CursorColumn(), c.cursor.column) << c.startColumn << " " << c.count;
    }
}

TEST(TextGridTest, PrintSpacesThatOverrunTheRowBlankOnlyTheNextRow)
{
    TextGrid grid(120, 55);
    FillWith(grid, '#');
    grid.MoveCursor(8, 110);
    // Row 8 keeps every '#': the cells left on the row are skipped rather than blanked, and only
    // the first 9 cells of row 9 change.
    grid.PrintSpaces(20);
    EXPECT_EQ(RowText(grid, 8), std::string(120, '#'));
    EXPECT_EQ(RowText(grid, 9), Blanks(9) + std::string(111, '#'));
}

TEST(TextGridTest, EraseLastCellStepsBackOverARowEnd)
{
    TextGrid grid(4, 5);
    // "e" lands at (2, 1); the second erase steps back over the row end to blank "d" at (1, 4),
    // leaving the cursor there.
    grid.Print("abcde", false);
    grid.EraseLastCell();
    grid.EraseLastCell();
    EXPECT_EQ(RowText(grid, 1), "abc ");
    EXPECT_EQ(RowText(grid, 2), Blanks(4));
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 4);
}

TEST(TextGridTest, EveryChangeMovesTheVersion)
{
    TextGrid grid;
    auto version = grid.Version();
    grid.Print("x", false);
    EXPECT_GT(grid.Version(), version);
    version = grid.Version();
    // ShowCursor changes no cell but still moves Version, so a version check also sees a change in
    // cursor visibility.
    grid.ShowCursor(true);
    EXPECT_TRUE(grid.CursorShown());
    EXPECT_GT(grid.Version(), version);
}
