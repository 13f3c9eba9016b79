// The speed dialog: the entry taken or left at its default, the element
// lengths it sets, and the row it leaves. It runs from row 40.
#include <gtest/gtest.h>

#include <vector>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

class SpeedDialogTest : public ScreenTest {};

TEST_F(SpeedDialogTest, LeavesItsRowAndLightGrey)
{
    machine().TypeWhenWaiting("12");

    // The dialog starts from row 40. It leaves that row blank and writes its prompt and answer on
    // row 41.
    ASSERT_TRUE(RunDialogAt(40, SpeedDialog));

    ExpectBlankRows(40, 40);
    ExpectRow(41, {{kLightGrey, "Adas sebessege WPM (PARIS) "}, {kLightGreen, "04-15 "}, {kLightGrey, "(max "},
                   {kLightGreen, "60"}, {kLightGrey, "): "}, {kLightCyan, " 12  WPM"}});
    ExpectBlankRows(42, 55);
    ExpectCursor(42, 1);
    EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
    // At 12 WPM the word gap is the dash length 65.7492 / 12 ticks times 4/3, which comes to about
    // 7.305 ticks.
    EXPECT_DOUBLE_EQ(state().wordGapTicks, 65.7492 / 12 * 4 / 3);
}

TEST_F(SpeedDialogTest, AKeyTypedAheadIsTheFirstKeyOfTheEntry)
{
    // This key is queued at time 0, before the dialog waits. It becomes the first digit, and the
    // "5" typed later makes 15.
    machine().KeyAt(0, "1");
    machine().KeyWhenWaiting("5");

    ASSERT_TRUE(RunDialogAt(40, SpeedDialog));

    EXPECT_EQ(state().wpm, 15);
}

struct SpeedCase {
    std::vector<Text> keys;
    double wpm;
    Text answer;
};

class SpeedEntryTest : public SpeedDialogTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedEntryTest, SetsTheSpeedAndShowsItsAnswer)
{
    PressWhenWaiting(GetParam().keys);

    ASSERT_TRUE(RunDialogAt(40, SpeedDialog));

    EXPECT_EQ(state().wpm, GetParam().wpm);
    EXPECT_DOUBLE_EQ(state().dashTicks, 65.7492 / GetParam().wpm);
    ExpectAnswerAt(41, 44, GetParam().answer);
}

// Entries from 4 to 60 are kept and answered with a blank before the speed and two before WPM. An
// entry of 61, 99, 3 or 03, or one that begins with Enter or a dot, gives the unpadded default
// answer of 10.
const SpeedCase kSpeedCases[] = {
    {Keys("12"), 12, " 12  WPM"},
    {Keys("5\r"), 5, " 5  WPM"},
    {Keys("04"), 4, " 4  WPM"},
    {Keys("60"), 60, " 60  WPM"},
    {Keys("10"), 10, " 10  WPM"},
    {Keys("61"), 10, "10 WPM"},
    {Keys("99"), 10, "10 WPM"},
    {Keys("3\r"), 10, "10 WPM"},
    {Keys("03"), 10, "10 WPM"},
    {Keys("\r8"), 10, "10 WPM"},
    {Keys(" 9"), 9, " 9  WPM"},
    {Keys("4e"), 4, " 4  WPM"},
    {Keys(".5"), 10, "10 WPM"},
};

INSTANTIATE_TEST_SUITE_P(Entries, SpeedEntryTest, ::testing::ValuesIn(kSpeedCases));

}  // namespace
}  // namespace trainer_test
