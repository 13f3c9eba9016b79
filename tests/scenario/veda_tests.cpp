// The notice program on the headless backend: its screen, its window
// settings and the three-second wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "headless.h"
#include "temp_folder.h"
#include "test_bitmap.h"
#include "veda.h"

namespace {

namespace fs = std::filesystem;

// The colour numbers every cell of the screen must carry, as foreground and background.
constexpr int kRed = 4;
constexpr int kLightGrey = 7;
// The length of the wait; a run with no key must end no sooner than this after the wait began.
constexpr std::int64_t kWaitMs = 3000;
// The wait looks at the keys and the clock this often, so it notices a key
// press or its end at most this much later.
constexpr std::int64_t kPollMs = 9;

// A 2 x 2 red bitmap.
std::string TinyBitmap()
{
    // Three bytes make one pixel in the BMP's blue-green-red order, and SmallBmp repeats it over
    // all four pixels.
    return test_bitmap::SmallBmp(std::string("\x00\x00\xFF", 3));
}

// What the screen and the clock show when the three-second wait begins.
struct WaitStart {
    // Machine time in milliseconds, taken from the headless clock, not the wall clock.
    std::int64_t atMs = 0;
    int cursorRow = 0;
    int cursorColumn = 0;
    // How many keys sit in the layer's buffer at that moment; the test of a key pressed before the
    // wait needs this to be 1.
    int keysWaiting = 0;
};

class VedaRun : public ::testing::Test {
protected:
    VedaRun()
    {
        // Every sleep of the program reaches this hook, but only the first one that is not a plain
        // timed sleep is taken as the start of the wait; the !waitStart test keeps later sleeps
        // from overwriting it.
        session.machine().OnSleep([this](Layer& layer, Waiting why) {
            if (why != Waiting::ForTime && !waitStart) {
                waitStart = WaitStart{session.machine().NowMs(), layer.grid.CursorRow(),
                                      layer.grid.CursorColumn(), layer.keys.Count()};
            }
        });
    }

    // Runs the program to its end in the headless session and gives its exit code.
    std::optional<int> Run() { return session.Run(RunVeda); }

    // value() throws when the wait never began, so each test asserts waitStart before calling
    // this.
    std::int64_t WaitedMs() { return session.machine().NowMs() - waitStart.value().atMs; }

    // Declared before session, which takes its path: the folder is made first and removed only
    // after the session is gone.
    TempFolder folder{"veda-tests"};
    HeadlessSession session{folder.path()};
    std::optional<WaitStart> waitStart;
};

TEST_F(VedaRun, ShowsTheMessageInRedOnLightGreyOnRowsTwoAndThree)
{
    ASSERT_EQ(Run(), 0);
    // 22 spaces, the grid's full width, as the message rows are.
    const Text blankRow(22, ' ');
    const std::vector<Text> rows = {blankRow, " VEDA - NINCS SZOVEG! ", " ____________________ ",
                                    blankRow, blankRow};
    const TextGrid& grid = session.layer().grid;
    ASSERT_EQ(grid.Columns(), 22);
    ASSERT_EQ(grid.Rows(), 5);
    // Rows and columns count from 1, so row r is compared with rows[r - 1].
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(session.RowText(row), rows[row - 1]) << "row " << row;
        for (int column = 1; column <= 22; ++column) {
            const Cell& cell = grid.At(row, column);
            // Blank cells are checked too, so the whole screen, not just the text, must be red on
            // light grey.
            EXPECT_EQ(cell.foreground, kRed) << "row " << row << ", column " << column;
            EXPECT_EQ(cell.background, kLightGrey) << "row " << row << ", column " << column;
        }
    }
}

TEST_F(VedaRun, WaitsOnRowFourColumnOneWithoutScrolling)
{
    ASSERT_EQ(Run(), 0);
    ASSERT_TRUE(waitStart);
    // After the two message rows the cursor must stand at the start of row 4, and row 2 still
    // holding the message shows nothing scrolled up.
    EXPECT_EQ(waitStart->cursorRow, 4);
    EXPECT_EQ(waitStart->cursorColumn, 1);
    EXPECT_EQ(session.RowText(2), " VEDA - NINCS SZOVEG! ");
}

TEST_F(VedaRun, TitlesAndPlacesTheWindow)
{
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(session.machine().Title(), Text(" VEDA\xDC" "ZENET!"));
    EXPECT_EQ(session.machine().WindowPlace(), std::make_pair(500, 500));
}

TEST_F(VedaRun, EndsThreeSecondsAfterTheWaitBeganWhenNoKeyComes)
{
    ASSERT_EQ(Run(), 0);
    ASSERT_TRUE(waitStart);
    // Wait start plus 3000 ms at the earliest and less than 9 ms later at most: the end is seen on
    // the first poll after the three seconds.
    EXPECT_GE(WaitedMs(), kWaitMs);
    EXPECT_LT(WaitedMs(), kWaitMs + kPollMs);
    // The wait must end silently, with no tone played.
    EXPECT_TRUE(session.machine().Tones().empty());
}

struct KeyDuringWait {
    const char* name;
    std::int64_t atMs;
    std::optional<Text> key;   // none: Shift, Ctrl or Alt alone
};

// Lets gtest print a parameter in a failure message as its name and time.
void PrintTo(const KeyDuringWait& press, std::ostream* out)
{
    *out << press.name << " at " << press.atMs << " ms";
}

class VedaKeyDuringWait : public VedaRun, public ::testing::WithParamInterface<KeyDuringWait> {};

TEST_P(VedaKeyDuringWait, EndsTheWaitAtOnce)
{
    const KeyDuringWait& press = GetParam();
    if (press.key) {
        // Presses are set on the machine's clock before the run, so each comes at that absolute
        // time; a nullopt key stands for a modifier alone.
        session.machine().KeyAt(press.atMs, *press.key);
    } else {
        session.machine().ModifierAt(press.atMs);
    }
    ASSERT_EQ(Run(), 0);
    ASSERT_TRUE(waitStart);
    const std::int64_t endMs = session.machine().NowMs();
    EXPECT_GE(endMs, press.atMs);
    // The end must come within one poll of the press, e.g. by 1009 ms for the letter pressed at
    // 1000 ms.
    EXPECT_LT(endMs, press.atMs + kPollMs);
}

INSTANTIATE_TEST_SUITE_P(AnyKey, VedaKeyDuringWait,
                         ::testing::Values(KeyDuringWait{"Letter", 1000, Text("a")},
                                           KeyDuringWait{"Enter", 20, Text("\r")},
                                           KeyDuringWait{"ArrowKey", 2500, Text("\0H", 2)},
                                           KeyDuringWait{"ModifierAlone", 1500, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VedaRun, KeyPressedBeforeTheWaitDoesNotShortenIt)
{
    // A key at 0 ms lies in the buffer before the wait starts; only a press during the wait may
    // end it early.
    session.machine().KeyAt(0, "x");
    ASSERT_EQ(Run(), 0);
    ASSERT_TRUE(waitStart);
    ASSERT_EQ(waitStart->keysWaiting, 1) << "the key must be in the buffer before the wait";
    EXPECT_GE(WaitedMs(), kWaitMs);
    EXPECT_LT(WaitedMs(), kWaitMs + kPollMs);
}

TEST_F(VedaRun, CloseRequestDuringTheWaitEndsWithCodeZero)
{
    // A close request at 700 ms must end the run within one poll, and still with exit code 0.
    session.machine().CloseAt(700);
    ASSERT_EQ(Run(), 0);
    EXPECT_LT(session.machine().NowMs(), 700 + kPollMs);
}

TEST_F(VedaRun, LeavesTheDefaultIconWhenTheFileIsMissing)
{
    ASSERT_EQ(Run(), 0);
    // The fresh folder holds no icon file, so no icon is set and no error box shows.
    EXPECT_EQ(session.machine().IconsSet(), 0);
    EXPECT_TRUE(session.machine().ErrorBoxes().empty());
}

TEST_F(VedaRun, SetsTheIconFromTheBitmapBesideIt)
{
    // The temporary stream writes and closes the file at the end of this statement, before Run
    // starts.
    std::ofstream(folder.path() / "qx7rvicon.bmp", std::ios::binary) << TinyBitmap();
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(session.machine().IconsSet(), 1);
}

TEST_F(VedaRun, LeavesTheDefaultIconWhenTheFileIsNoImage)
{
    // Bytes that are no image leave the icon alone, and the run still goes on to draw its message.
    std::ofstream(folder.path() / "qx7rvicon.bmp", std::ios::binary) << "not a picture";
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(session.machine().IconsSet(), 0);
    EXPECT_EQ(session.RowText(2), " VEDA - NINCS SZOVEG! ");
}

}  // namespace
