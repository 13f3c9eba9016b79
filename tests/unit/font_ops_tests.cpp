/*
 * Tests the program's font calls as run in a HeadlessSession: Run executes the block, and
 * afterwards the layer shows the screen font and grid, and the machine shows the error boxes
 * raised. LoadFont checks its font against the grid that is current when it is called.
 * SetScreenFont takes a loaded handle or raises error 258 and keeps the font it had.
 */
#include <gtest/gtest.h>

#include "headless.h"
#include "screen.h"

namespace {

const Text kCousine = "/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf";

TEST(SetScreenFont, TakesALoadedFontAndKeepsTheGrid)
{
    HeadlessSession session;
    int font = -1;
    session.Run([&] {
        // The grid is set first because the load checks the frame against the current grid.
        SetTextGrid(120, 55);
        font = LoadFont(kCousine, 16, "MONOSPACE");
        SetScreenFont(font);
    });
    ASSERT_GE(font, 32);
    EXPECT_EQ(session.layer().screenFont, font);
    EXPECT_EQ(session.layer().grid.Columns(), 120);
    EXPECT_EQ(session.layer().grid.Rows(), 55);
    EXPECT_TRUE(session.machine().ErrorBoxes().empty());
}

TEST(SetScreenFont, InvalidHandleRaisesError258AndKeepsTheFont)
{
    HeadlessSession session;
    session.Run([] {
        // A failed load returns -1 without a box; both -1 and the never loaded 77 then raise 258.
        SetScreenFont(LoadFont("/no/such/font.ttf", 16, "MONOSPACE"));
        SetScreenFont(77);
    });
    ASSERT_EQ(session.machine().ErrorBoxes().size(), 2u);
    EXPECT_EQ(session.machine().ErrorBoxes()[0].code, 258);
    EXPECT_EQ(session.machine().ErrorBoxes()[0].message, "Invalid handle");
    EXPECT_EQ(session.machine().ErrorBoxes()[1].code, 258);
    EXPECT_EQ(session.layer().screenFont, FontBank::kBuiltIn);
}

// A font whose W is 4096 cells wide is no font: one 258 box, and the
// built-in font stays.
TEST(SetScreenFont, AbsurdFontRaisesError258Once)
{
    HeadlessSession session;
    int font = 0;
    session.Run([&] {
        SetTextGrid(120, 55);
        font = LoadFont(Text(KOPZENIT_FUZZ_REGRESSIONS) + "/font/w-advance-65535-at-16-units.ttf", 16, "MONOSPACE");
        SetScreenFont(font);
    });
    // The failed load raises nothing, so the single box comes from SetScreenFont(-1).
    EXPECT_EQ(font, -1);
    ASSERT_EQ(session.machine().ErrorBoxes().size(), 1u);
    EXPECT_EQ(session.machine().ErrorBoxes()[0].code, 258);
    EXPECT_EQ(session.layer().screenFont, FontBank::kBuiltIn);
}

// The font must fit the grid as it stands when the font is loaded.
TEST(LoadFont, FontThatMakesTheFrameTooLargeGivesMinusOne)
{
    HeadlessSession session;
    int fits = 0;
    int tooWide = 0;
    session.Run([&] {
        // Matches the FontBank limit: 819 columns of 10 pixels fit, while 820 do not.
        SetTextGrid(819, 25);
        fits = LoadFont(kCousine, 16, "MONOSPACE");
        SetTextGrid(820, 25);
        tooWide = LoadFont(kCousine, 16, "MONOSPACE");
    });
    EXPECT_GE(fits, 32);
    EXPECT_EQ(tooWide, -1);
}

TEST(LoadImageFile, MissingFileGivesMinusOneWithoutAnError)
{
    HeadlessSession session;
    int handle = 0;
    session.Run([&] { handle = LoadImageFile("/no/such/qx7rvicon.bmp", 32); });
    EXPECT_EQ(handle, -1);
    // Unlike an invalid font handle, a missing image gives -1 and no box.
    EXPECT_TRUE(session.machine().ErrorBoxes().empty());
}

}  // namespace
