#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A headless run in a fresh folder of its own.
class HeadlessTest : public ::testing::Test {
protected:
    std::int64_t Now() { return session_.machine().NowMs(); }

    TempFolder folder_{"headless"};
    HeadlessSession session_{folder_.path()};
};

}  // namespace

TEST_F(HeadlessTest, RunsInTheWorkingDirectoryOfTheRunAndRestoresIt)
{
    const fs::path before = fs::temp_directory_path();
    {
        fs::current_path(before);
        HeadlessSession inner(folder_.path());
        EXPECT_EQ(fs::current_path(), fs::canonical(folder_.path()));
    }
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(HeadlessTest, InputLineEchoesWithAVisibleCursorAndEndsTheLine)
{
    bool cursorShownWhileTyping = false;
    session_.machine().OnSleep([&](Layer& layer, Waiting why) {
        cursorShownWhileTyping = cursorShownWhileTyping || (why == Waiting::ForKey && layer.grid.CursorShown());
    });
    session_.machine().TypeWhenWaiting("Hellp\bo, all\r");
    Text typed;
    const auto exit = session_.Run([&] {
        SetTextGrid(120, 55);
        SetTextColor(6);
        PrintText("Leadando szoveg beirasa: ");
        InputLine(typed);
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(typed, "Hello all");
    EXPECT_EQ(session_.RowText(1).substr(0, 34), "Leadando szoveg beirasa: Hello all");
    EXPECT_EQ(session_.RowText(1)[34], ' ');
    EXPECT_EQ(session_.layer().grid.At(1, 30).foreground, 6);
    EXPECT_TRUE(cursorShownWhileTyping);
    EXPECT_FALSE(session_.layer().grid.CursorShown());
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(HeadlessTest, InputLineBackspaceErasesOverARowEnd)
{
    session_.machine().TypeWhenWaiting("abcd\b\b\r");
    Text typed;
    session_.Run([&] {
        SetTextGrid(22, 5);
        MoveCursor(1, 20);
        InputLine(typed);
    });
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(session_.RowText(1).substr(19), "ab ");
    EXPECT_EQ(session_.RowText(2), std::string(22, ' '));
    EXPECT_EQ(CursorRow(), 2);
}

TEST_F(HeadlessTest, InputLineIntoAnInteger)
{
    session_.machine().TypeWhenWaiting("0720\r");
    std::int16_t period = -1;
    session_.Run([&] {
        PrintText("Periodus: ");
        InputLine(period);
    });
    EXPECT_EQ(period, 0);
    EXPECT_EQ(session_.RowText(1).substr(0, 12), "Periodus: 0 ");
    EXPECT_EQ(CursorRow(), 2);
}

TEST_F(HeadlessTest, ReadKeysCountsWaitingKeysAndGivesFirstBytes)
{
    session_.machine().KeyAt(0, "1");
    session_.machine().KeyWhenWaiting(std::string("\0H", 2));
    session_.machine().KeyWhenWaiting("\r");
    Text keys;
    session_.Run([&] { keys = ReadKeys(3); });
    EXPECT_EQ(keys, std::string("1\0\r", 3));
    EXPECT_EQ(session_.RowText(1), std::string(80, ' '));
}

TEST_F(HeadlessTest, WaitingForAKeyWithNothingScriptedStopsTheRun)
{
    bool returned = false;
    const auto exit = session_.Run([&] {
        ReadKeys(1);
        returned = true;
    });
    EXPECT_EQ(exit, std::nullopt);
    EXPECT_FALSE(returned);
}

TEST_F(HeadlessTest, WaitForKeyIsNotEndedByAKeyAlreadyWaiting)
{
    session_.machine().KeyAt(0, "a");
    session_.Run([&] {
        DelaySeconds(0.1);
        WaitForKey(3);
    });
    EXPECT_EQ(Now(), 3100);
    EXPECT_EQ(session_.layer().keys.Count(), 1);
}

TEST_F(HeadlessTest, WaitForKeyEndsOnAPressDuringItAndLeavesTheKey)
{
    session_.machine().KeyAt(500, "x");
    session_.Run([&] { WaitForKey(3); });
    EXPECT_GE(Now(), 500);
    EXPECT_LT(Now(), 520);
    EXPECT_EQ(ReadKeyNoWait(), "x");
}

TEST_F(HeadlessTest, WaitForKeyEndsOnAModifierAlone)
{
    session_.machine().ModifierAt(200);
    const auto exit = session_.Run([&] { WaitForKey(); });
    EXPECT_EQ(exit, 0);
    EXPECT_GE(Now(), 200);
    EXPECT_LT(Now(), 220);
    EXPECT_EQ(session_.layer().keys.Count(), 0);
}

TEST_F(HeadlessTest, KeyWhenWaitingEndsAWaitForKey)
{
    session_.machine().KeyWhenWaiting("q");
    const auto exit = session_.Run([&] { WaitForKey(); });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(ReadKeyNoWait(), "q");
}

TEST_F(HeadlessTest, KeyBeforeTheNthKeyCheck)
{
    session_.machine().KeyBeforeKeyCheck(3, "\x1b");
    Text seen[4];
    session_.Run([&] {
        for (Text& key : seen) {
            key = ReadKeyNoWait();
        }
    });
    EXPECT_EQ(seen[0], "");
    EXPECT_EQ(seen[1], "");
    EXPECT_EQ(seen[2], "\x1b");
    EXPECT_EQ(seen[3], "");
    EXPECT_EQ(session_.machine().KeyChecks(), 4);
}

TEST_F(HeadlessTest, LimitLoopRateHoldsALoopToItsBeat)
{
    std::int64_t times[5] = {};
    session_.Run([&] {
        LimitLoopRate(5);
        times[0] = Now();
        LimitLoopRate(5);
        times[1] = Now();
        DelaySeconds(0.1);
        LimitLoopRate(5);
        times[2] = Now();
        DelaySeconds(0.5);   // far behind the beat: no wait, a new mark
        LimitLoopRate(5);
        times[3] = Now();
        LimitLoopRate(5);
        times[4] = Now();
    });
    EXPECT_EQ(times[0], 0);
    EXPECT_EQ(times[1], 200);
    EXPECT_EQ(times[2], 400);
    EXPECT_EQ(times[3], 900);
    EXPECT_EQ(times[4], 1100);
}

struct LoopDelayCase {
    int lateMs;         // past the beat of 200 ms
    std::int64_t endMs; // after two more beats
};

class LimitLoopRateDelayTest : public HeadlessTest, public ::testing::WithParamInterface<LoopDelayCase> {};

// Up to 32 ms late the beat keeps its mark; later, the mark moves to the
// moment of the late call.
TEST_P(LimitLoopRateDelayTest, ForgivesUpTo32MsLate)
{
    std::int64_t end = 0;
    session_.Run([&] {
        LimitLoopRate(5);
        DelaySeconds((200 + GetParam().lateMs) / 1000.0);
        LimitLoopRate(5);
        LimitLoopRate(5);
        end = Now();
    });
    EXPECT_EQ(end, GetParam().endMs);
}

INSTANTIATE_TEST_SUITE_P(Delays, LimitLoopRateDelayTest,
                         ::testing::Values(LoopDelayCase{30, 400}, LoopDelayCase{32, 400}, LoopDelayCase{33, 433}));

TEST_F(HeadlessTest, CloseRequestDuringADelayEndsTheProgramAndClosesFiles)
{
    session_.machine().CloseAt(1000);
    bool afterDelay = false;
    const auto exit = session_.Run([&] {
        AppendOpen("dodadorur.log", 1);
        DelaySeconds(5);
        afterDelay = true;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_FALSE(afterDelay);
    EXPECT_FALSE(session_.layer().files.IsOpen(1));
    EXPECT_GE(Now(), 1000);
    EXPECT_LT(Now(), 1010);
}

TEST_F(HeadlessTest, PrintToFileWritesItemsAndLineEnds)
{
    session_.Run([&] {
        AppendOpen("dodadorur.log", 1);
        PrintToFile(1, {Text("WPM:"), 12.0f, 800}, LineEnd::Yes);
        PrintToFile(1, {Text("x")});
        CloseFile(1);
        CloseFile(1);
    });
    EXPECT_EQ(FileBytes(folder_.path() / "dodadorur.log"), "WPM: 12  800 \r\nx");
    EXPECT_TRUE(session_.machine().ErrorBoxes().empty());
}

TEST_F(HeadlessTest, PrintToAClosedFileNumberReportsError52ForEachStep)
{
    int line = 0;
    session_.Run([&] {
        line = __LINE__ + 1;
        PrintToFile(1, {Text("a"), Text("b")}, LineEnd::Yes);
        PrintToFile(1, {Text("c")});
    });
    const auto& boxes = session_.machine().ErrorBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].code, 52);
    EXPECT_EQ(boxes[0].message, "Bad file name or number");
    EXPECT_EQ(boxes[0].line, line);
}

TEST_F(HeadlessTest, AnswerNoEndsTheProgram)
{
    session_.machine().AnswerErrorBoxes({true, false});
    bool reachedEnd = false;
    const auto exit = session_.Run([&] {
        AppendOpen("missing/dodadorur.log", 1);
        AppendOpen("missing/dodadorur.log", 1);
        reachedEnd = true;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_FALSE(reachedEnd);
    ASSERT_EQ(session_.machine().ErrorBoxes().size(), 2u);
    EXPECT_EQ(session_.machine().ErrorBoxes()[1].code, 76);
    EXPECT_EQ(session_.machine().ErrorBoxes()[1].message, "Path not found");
}

TEST_F(HeadlessTest, FileExistsOnlyForFiles)
{
    std::ofstream(folder_.path() / "Cousine-Regular.ttf") << "x";
    fs::create_directories(folder_.path() / "sub");
    EXPECT_EQ(FileExists("Cousine-Regular.ttf"), -1);
    EXPECT_EQ(FileExists("sub"), 0);
    EXPECT_EQ(FileExists("absent.ttf"), 0);
}

TEST_F(HeadlessTest, DateAndTimeFollowTheSimulatedClock)
{
    std::tm start{};
    start.tm_year = 2015 - 1900;
    start.tm_mon = 11;
    start.tm_mday = 31;
    start.tm_hour = 23;
    start.tm_min = 59;
    start.tm_sec = 58;
    session_.machine().SetLocalTime(start);
    Text before, after;
    session_.Run([&] {
        before = DateText() + " " + TimeText();
        DelaySeconds(2.5);
        after = DateText() + " " + TimeText();
    });
    EXPECT_EQ(before, "12-31-2015 23:59:58");
    EXPECT_EQ(after, "01-01-2016 00:00:00");
}

TEST_F(HeadlessTest, BellPausesWithoutDrawing)
{
    std::vector<Text> rowsDuringPauses;
    session_.machine().OnSleep(
        [&](Layer&, Waiting) { rowsDuringPauses.push_back(session_.RowText(1).substr(0, 3)); });
    session_.Run([&] { PrintText("a\x07\x07" "b"); });
    EXPECT_EQ(Now(), 500);
    EXPECT_EQ(session_.RowText(1).substr(0, 3), "ab ");
    // Each pause comes where its bell stands: after "a", before "b".
    EXPECT_EQ(rowsDuringPauses, (std::vector<Text>{"a  ", "a  "}));
}

TEST_F(HeadlessTest, MachineMattersAreRecorded)
{
    session_.machine().SetClipboard("first");
    session_.machine().ClipboardAtRead(2, "copied\r\n");
    Text reads[3];
    session_.Run([&] {
        SetWindowTitle("Kopzenit - Oktat\xF3");
        PlaceWindow(40, 30);
        for (Text& read : reads) {
            read = GetClipboardText();
        }
        SetClipboardText("");
        StartTextEditor();
        RunCommandAndWait("true");
        CloseTextEditor();
        StartCommand("./veda");
    });
    EXPECT_EQ(session_.machine().Title(), "Kopzenit - Oktat\xF3");
    EXPECT_EQ(session_.machine().WindowPlace(), std::make_pair(40, 30));
    EXPECT_EQ(reads[0], "first");
    EXPECT_EQ(reads[1], "copied\r\n");
    EXPECT_EQ(reads[2], "copied\r\n");
    EXPECT_EQ(session_.machine().Clipboard(), "");
    EXPECT_EQ(session_.machine().Commands(),
              (std::vector<Text>{"editor start", "wait true", "editor close", "start ./veda"}));
}

TEST_F(HeadlessTest, TimeLimitStopsAnEndlessRun)
{
    session_.machine().SetTimeLimit(60000);
    const auto exit = session_.Run([&] {
        for (;;) {
            DelaySeconds(1);
        }
    });
    EXPECT_EQ(exit, std::nullopt);
    EXPECT_GE(Now(), 60000);
}

TEST_F(HeadlessTest, QueuedSoundPlaysOutInSimulatedTime)
{
    int blocks[3] = {};
    session_.Run([&] {
        for (int piece = 0; piece < 5; ++piece) {
            PlayTone(800, 4);   // 220 ms each: no hold
        }
        blocks[0] = session_.layer().tones.CountedBlocks();
        DelaySeconds(0.5);
        blocks[1] = session_.layer().tones.CountedBlocks();
        DelaySeconds(2.5);
        blocks[2] = session_.layer().tones.CountedBlocks();
    });
    ASSERT_EQ(session_.machine().Tones().size(), 5u);
    EXPECT_EQ(session_.machine().Tones()[4], (ToneRecord{800, 4, 0}));
    // 1.1 s of sound is twelve blocks of 93 ms; half a second plays about
    // five. Played buffers not yet taken back still count, up to four.
    EXPECT_EQ(blocks[0], 12);
    EXPECT_GT(blocks[1], ToneQueue::kDeviceBuffers);
    EXPECT_LT(blocks[1], blocks[0]);
    EXPECT_LE(blocks[2], ToneQueue::kDeviceBuffers);
}
