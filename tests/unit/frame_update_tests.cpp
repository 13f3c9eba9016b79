// The window's frame is kept as the cells it shows, and a change draws only
// the cell rows it changed: a picture kept up to date with those rows alone,
// as the window's texture is, equals a frame drawn afresh after any run of
// changes, pixel for pixel, and only the cell rows that changed are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "font_bank.h"
#include "frame.h"
#include "text_grid.h"

namespace {

// A TrueType font file on the test machine; the NewFonts steps load it twice with the same size
// and grid size.
const char* const kCousine = "/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf";

// What a step may change: the grid, and the screen font.
struct Screen {
    TextGrid grid;
    FontBank fonts;
    // The font handle that both the frame and BuildFrame receive; a step may swap in a loaded font
    // or go back to the built-in one.
    int font = FontBank::kBuiltIn;
};

using Step = std::function<void(Screen&)>;

struct Steps {
    const char* name;
    std::vector<Step> steps;
    // Lets googletest print a case by its name in failure messages instead of dumping its bytes.
    friend void PrintTo(const Steps& steps, std::ostream* out) { *out << steps.name; }
};

// Prints without a line break, so the cursor stays after the text.
void Print(Screen& screen, const std::string& text) { screen.grid.Print(text, false); }

class FrameInPlace : public testing::TestWithParam<Steps> {};

TEST_P(FrameInPlace, RedrawingTheChangedRowsGivesTheFreshFrameAfterEveryStep)
{
    Screen screen;
    ScreenFrame frame;
    Image shown;   // as the window's texture holds it
    // Copies into shown only the rows TakeChanges reports, as the window does with its texture.
    // When the frame's size changes, shown is reallocated and zeroed first, so the reported rows
    // must then cover the whole picture for the comparison to hold.
    const auto drawChanges = [&] {
        const std::vector<int> rows = frame.TakeChanges(screen.grid, screen.fonts, screen.font);
        if (shown.width != frame.Width() || shown.height != frame.Height()) {
            shown.width = frame.Width();
            shown.height = frame.Height();
            shown.rgba.assign(static_cast<std::size_t>(shown.width) * shown.height, 0);
        }
        frame.DrawRowsInto(shown, rows);
    };
    // There is no picture yet, so this first call must report every row and draw the starting
    // screen in full.
    drawChanges();
    int stepNumber = 0;
    for (const Step& step : GetParam().steps) {
        ++stepNumber;
        // Each step is followed at once by drawing its changes and by a fresh BuildFrame of the
        // same screen; any row that TakeChanges missed shows as a pixel difference at that step.
        step(screen);
        drawChanges();
        const Image fresh = BuildFrame(screen.grid, screen.fonts, screen.font);
        ASSERT_EQ(shown.width, fresh.width) << "step " << stepNumber;
        ASSERT_EQ(shown.height, fresh.height) << "step " << stepNumber;
        ASSERT_TRUE(shown.rgba == fresh.rgba) << "step " << stepNumber;
    }
}

// Each list is one screen's history: the cursor moving, changing colour and hiding, scrolling past
// the bottom, clearing, new grid sizes, and the same font loaded twice before returning to the
// built-in one.
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameInPlace,
    testing::Values(
        Steps{"TypingWithTheCursor",
              {[](Screen& s) { s.grid.ShowCursor(true); }, [](Screen& s) { Print(s, "HELLO"); },
               [](Screen& s) { s.grid.EraseLastCell(); }, [](Screen& s) { s.grid.MoveCursor(20, 70); },
               [](Screen& s) { s.grid.SetColor(14, 1); }, [](Screen& s) { s.grid.ShowCursor(false); }}},
        Steps{"ScrollingThePrintArea",
              {[](Screen& s) {
                   // Thirty lines with line breaks overflow the 25 rows, so the grid scrolls and
                   // every row changes.
                   for (int line = 0; line < 30; ++line) {
                       s.grid.Print("line " + std::to_string(line), true);
                   }
               },
               [](Screen& s) { s.grid.Print("one more", true); }}},
        Steps{"ColoursAndClearing",
              {[](Screen& s) { s.grid.SetColor(4, 7); }, [](Screen& s) { s.grid.Clear(); },
               [](Screen& s) { Print(s, "\x01\x02\xDB\xB0 red on grey"); },
               [](Screen& s) { s.grid.SetColor(15, 2); },
               [](Screen& s) { s.grid.PrintSpaces(100); }, [](Screen& s) { s.grid.Clear(); }}},
        Steps{"NewGridSizes",
              {[](Screen& s) { Print(s, "80 x 25"); }, [](Screen& s) { s.grid.Resize(40, 25); },
               [](Screen& s) { Print(s, "double width"); }, [](Screen& s) { s.grid.Resize(120, 55); },
               [](Screen& s) { Print(s, "8 x 8"); }}},
        Steps{"NewFonts",
              {[](Screen& s) { s.grid.Resize(120, 55); }, [](Screen& s) { Print(s, "built-in"); },
               [](Screen& s) { s.font = s.fonts.Load(kCousine, 16, "MONOSPACE", 120, 55); },
               [](Screen& s) { Print(s, " Cousine"); },
               [](Screen& s) { s.font = s.fonts.Load(kCousine, 16, "MONOSPACE", 120, 55); },
               [](Screen& s) { s.font = FontBank::kBuiltIn; }}}),
    [](const testing::TestParamInfo<Steps>& info) { return std::string(info.param.name); });

// One change, with the cell rows that TakeChanges must report for it, counted from 1 and in
// ascending order.
struct OneChange {
    const char* name;
    Step change;
    std::vector<int> rows;
    friend void PrintTo(const OneChange& change, std::ostream* out) { *out << change.name; }
};

class FrameRedraws : public testing::TestWithParam<OneChange> {};

// The screen before the change: text on rows 1 to 3, the cursor shown at
// row 5, column 10.
TEST_P(FrameRedraws, OnlyTheCellRowsThatChanged)
{
    Screen screen;
    screen.grid.Print("one", true);
    screen.grid.Print("two", true);
    screen.grid.Print("three", true);
    screen.grid.MoveCursor(5, 10);
    screen.grid.ShowCursor(true);
    ScreenFrame frame;
    // Takes the starting screen's changes first, so the comparison below sees only what the change
    // did.
    frame.TakeChanges(screen.grid, screen.fonts, screen.font);

    GetParam().change(screen);
    // The vectors must match exactly, so an extra row fails just as a missed row does.
    EXPECT_EQ(frame.TakeChanges(screen.grid, screen.fonts, screen.font), GetParam().rows);
}

// The cursor is drawn in the text colour, so a colour change reports only its row 5. Moving the
// cursor reports the row it left and the row it reached. Clearing reports every row that held text
// or the cursor.
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameRedraws,
    testing::Values(OneChange{"Nothing", [](Screen&) {}, {}},
                    OneChange{"ALetterOnTheCursorsRow", [](Screen& s) { Print(s, "x"); }, {5}},
                    OneChange{"ALetterElsewhere",
                              [](Screen& s) {
                                  // Hiding the cursor changes row 5 as well as the letter's row 2,
                                  // hence {2, 5}.
                                  s.grid.MoveCursor(2, 1);
                                  s.grid.ShowCursor(false);
                                  Print(s, "T");
                              },
                              {2, 5}},
                    OneChange{"TheCursorMovedDown", [](Screen& s) { s.grid.MoveCursor(9, 1); }, {5, 9}},
                    OneChange{"TheTextColourUnderTheCursor", [](Screen& s) { s.grid.SetColor(14, 0); }, {5}},
                    OneChange{"TheSameTextAgain",
                              [](Screen& s) {
                                  // Printing the same letters over themselves and putting the
                                  // cursor back leaves every pixel as it was, so no row is
                                  // reported even though cells were written.
                                  s.grid.MoveCursor(1, 1);
                                  Print(s, "one");
                                  s.grid.MoveCursor(5, 10);
                              },
                              {}},
                    OneChange{"AClearedScreen", [](Screen& s) { s.grid.Clear(); }, {1, 2, 3, 5}},
                    OneChange{"TheBottomRow",
                              [](Screen& s) {
                                  // The cursor goes back to 5, 10 afterwards, so only row 25
                                  // differs.
                                  s.grid.MoveCursor(25, 1);
                                  Print(s, "status");
                                  s.grid.MoveCursor(5, 10);
                              },
                              {25}}),
    [](const testing::TestParamInfo<OneChange>& info) { return std::string(info.param.name); });

}  // namespace
