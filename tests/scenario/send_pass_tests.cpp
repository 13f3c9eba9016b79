// The sending pass: its order of tones, Esc checks and line ends, the ends
// of a pass by Esc, and beacon repeats.
#include <string>
#include <utility>
#include <vector>

#include "send_pass.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::kEsc;
using trainer_test::Count;
using trainer_test::ClockAfter;
using PieceList = std::vector<std::pair<double, double>>;

constexpr double kEndRest = 18;

class SendPassTest : public TrainerFixture {
protected:
    int CursorRow() { return layer().grid.CursorRow(); }

    // Notes in beaconWaitStart_ when the first beacon wait begins: at the
    // first sleep once the first pass has queued its pieces and closed its log.
    void WatchForTheBeaconWait(std::size_t piecesOfAPass)
    {
        machine().OnSleep([this, piecesOfAPass](Layer&, Waiting) {
            if (beaconWaitStart_ < 0 && machine().Tones().size() == piecesOfAPass && !layer().files.IsOpen(1)) {
                beaconWaitStart_ = machine().NowMs();
            }
        });
    }

    std::int64_t beaconWaitStart_ = -1;
};

TEST_F(SendPassTest, KnownAndUnknownCharacterInTextMode)
{
    PrepareTextPass("E#", 12);
    const double dash = 65.7492 / 12;
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_EQ(Pieces(), (PieceList{{800, dash / 3}, {0, dash}, {0, kEndRest}}));
    EXPECT_EQ(machine().KeyChecks(), 5);
    EXPECT_EQ(RowStart(2, 2), "\xAF ");
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_NE(LogBytes().find("\r\n\r\nE\r\n\r\nClosed at "), Text::npos);
}

TEST_F(SendPassTest, OnlyTheEndRestHoldsAFastPassAfterItsLastCheck)
{
    PrepareTextPass("E#", 60);
    std::vector<int> checksWhenHeld;
    machine().OnSleep([&](Layer&, Waiting) { checksWhenHeld.push_back(machine().KeyChecks()); });
    RunScreen(SendPass);
    ASSERT_FALSE(checksWhenHeld.empty());
    EXPECT_EQ(checksWhenHeld.front(), 5);
    EXPECT_EQ(machine().Tones().back().ticks, kEndRest);
}

TEST_F(SendPassTest, EscBehindTwoOtherKeysEndsThePassAtTheThirdCheck)
{
    PrepareTextPass("EEEE", 60);
    machine().KeyBeforeKeyCheck(2, "a");
    machine().KeyBeforeKeyCheck(2, Text("\0\x01", 2));
    machine().KeyBeforeKeyCheck(2, kEsc);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_EQ(machine().KeyChecks(), 4);
    EXPECT_EQ(Pieces().size(), 2u);
    EXPECT_EQ(RowStart(2, 2), "\xAF ");
    EXPECT_EQ(CursorRow(), 4);
    EXPECT_NE(LogBytes().find("\r\n\r\nE\r\n\r\n**  Megszakitva  **\r\n\r\n"), Text::npos);
    EXPECT_EQ(LogBytes().find("Closed at"), Text::npos);
}

TEST_F(SendPassTest, EscBeforeTheLogLogsNothingAndFreesTheKeys)
{
    PrepareTextPass("EEEE", 60);
    machine().KeyBeforeKeyCheck(1, kEsc);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_FALSE(std::filesystem::exists(folder() / "dodadorur.log"));
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(machine().KeyChecks(), 1);
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_TRUE(state().passKeys.empty());
    EXPECT_EQ(state().passKeys.capacity(), 0u);
}

TEST_F(SendPassTest, OtherKeysAtTheFirstCheckAreDiscarded)
{
    PrepareTextPass("E", 60);
    machine().KeyBeforeKeyCheck(1, "q");
    RunScreen(SendPass);
    EXPECT_EQ(Pieces().size(), 3u);
    EXPECT_NE(LogBytes().find("Closed at "), Text::npos);
    EXPECT_EQ(layer().keys.Count(), 0);
}

TEST_F(SendPassTest, EmptyTextInTextModeLogsHeaderAndFooterSilently)
{
    PrepareTextPass("", 12);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(machine().KeyChecks(), 1);
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_NE(LogBytes().find("sec\r\n\r\n\r\n\r\nClosed at 14:03:22"), Text::npos);
}

TEST_F(SendPassTest, EmptyTextInBeaconModeLogsABlockEveryPeriodUntilEsc)
{
    PrepareBeaconPass("", 12, 5);
    machine().KeyBeforeKeyCheck(3, kEsc);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_TRUE(Pieces().empty());
    const Text log = LogBytes();
    EXPECT_EQ(Count(log, "Opened at "), 2);
    EXPECT_NE(log.find("Opened at 14:03:22"), Text::npos);
    EXPECT_NE(log.find("Closed at 14:03:22"), Text::npos);
    EXPECT_NE(log.find("Opened at 14:03:27"), Text::npos);
    EXPECT_NE(log.find("Closed at 14:03:27"), Text::npos);
    EXPECT_EQ(machine().NowMs(), 10000);
    // the first line end, one per pass, one for the Esc
    EXPECT_EQ(CursorRow(), 5);
}

TEST_F(SendPassTest, BeaconPassesRepeatTheTextAfterTheirWaitEachWithItsBlock)
{
    // An accented letter and a token: every pass starts again from the text,
    // not from the forms that the last pass's log and echo left.
    PrepareBeaconPass("\xE1*", 12, 9);
    state().echoMode = "B";
    // seven checks a pass: the third pass stops before its log
    machine().KeyBeforeKeyCheck(15, kEsc);
    // \xE1 and * have five and six elements, each with its rest; the end rest
    constexpr std::size_t kPiecesOfAPass = 10 + 12 + 1;
    WatchForTheBeaconWait(kPiecesOfAPass);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    const PieceList pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2 * kPiecesOfAPass);
    const auto secondPass = pieces.begin() + static_cast<long>(kPiecesOfAPass);
    EXPECT_EQ(PieceList(secondPass, pieces.end()), PieceList(pieces.begin(), secondPass));
    EXPECT_EQ(pieces.back().second, kEndRest);
    // the wait begins once the end rest has let the pass go and the log is
    // closed, and the next pass starts exactly the period later
    ASSERT_GE(beaconWaitStart_, 0);
    EXPECT_EQ(machine().Tones()[kPiecesOfAPass].atMs - beaconWaitStart_, 9000);
    const Text log = LogBytes();
    EXPECT_EQ(Count(log, "Opened at "), 2);
    EXPECT_EQ(Count(log, "\r\n\r\n\xC1[SK]\r\n\r\nClosed at " + ClockAfter(beaconWaitStart_)), 1);
    EXPECT_EQ(Count(log, "Opened at " + ClockAfter(beaconWaitStart_ + 9000)), 1);
    EXPECT_EQ(Count(log, "\r\n\r\n\xC1[SK]\r\n\r\nClosed at "), 2);
    // no line end before a repeat: each pass's echo row follows the last
    EXPECT_EQ(RowStart(2, 6), "A[SK] ");
    EXPECT_EQ(RowStart(3, 1), " ");
    EXPECT_EQ(RowStart(4, 6), "A[SK] ");
    EXPECT_EQ(RowStart(5, 1), " ");
    EXPECT_EQ(CursorRow(), 7);
}

TEST_F(SendPassTest, EscDuringTheEndRestWaitsForThePostSendMenu)
{
    PrepareTextPass("E", 60);
    machine().KeyAt(100, kEsc);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_GT(machine().NowMs(), 100);
    EXPECT_NE(LogBytes().find("Closed at "), Text::npos);
    EXPECT_EQ(layer().keys.Count(), 1);
}

TEST_F(SendPassTest, EscDuringTheBeaconWaitEndsTheNextPassBeforeItsLog)
{
    PrepareBeaconPass("E", 60, 5);
    WatchForTheBeaconWait(3);
    machine().KeyAt(3000, kEsc);
    EXPECT_EQ(RunScreen(SendPass), TrainerScreen::PostSendMenu);
    EXPECT_GE(beaconWaitStart_, 0);
    // the wait ran its full length before the check took the Esc
    EXPECT_GE(machine().NowMs() - beaconWaitStart_, 5000);
    EXPECT_EQ(machine().KeyChecks(), 5);
    EXPECT_EQ(Count(LogBytes(), "Opened at "), 1);
    EXPECT_EQ(Count(LogBytes(), "Closed at "), 1);
    EXPECT_EQ(Count(LogBytes(), "Megszakitva"), 0);
}

TEST_F(SendPassTest, APassAfterAnAbortSendsAsAFreshOne)
{
    PrepareTextPass("AB", 60);
    RunScreen(SendPass);
    const PieceList fresh = Pieces();
    const std::size_t freshCount = fresh.size();
    machine().KeyBeforeKeyCheck(machine().KeyChecks() + 2, kEsc);
    RunScreen(SendPass);
    const std::size_t abortedCount = Pieces().size() - freshCount;
    RunScreen(SendPass);
    const PieceList all = Pieces();
    EXPECT_EQ(PieceList(all.begin() + static_cast<long>(freshCount + abortedCount), all.end()), fresh);
    EXPECT_EQ(state().passKeys[1], "A");
}

}  // namespace
