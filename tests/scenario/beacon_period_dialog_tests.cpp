// The period between beacon passes: the entry taken or asked again.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

struct PeriodCase {
    Text typed;
    Text echo;     // what the line shows when Enter comes: the refused keys taken back
    int seconds;   // 7 when the entry is asked again (7 is typed then)
    Text answer;
};

class BeaconPeriodTest : public ScreenTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(BeaconPeriodTest, TakesTheEntryOrAsksAgain)
{
    state().beaconSeconds = 5;
    machine().TypeWhenWaiting(GetParam().typed + "\r7\r");
    // The answer later blanks the typed line: it is looked at while the
    // dialog waits for the first Enter, one wait per key typed before it.
    const int entryColumn = 70;
    const int echoLength = static_cast<int>(GetParam().echo.size());
    std::size_t keyWaits = 0;
    Text echoRow;
    std::vector<int> echoColors;
    machine().OnSleep([&](Layer&, Waiting why) {
        if (why != Waiting::ForTime && keyWaits++ == GetParam().typed.size()) {
            echoRow = RowText(16).substr(entryColumn - 1);
            echoColors = RowForegrounds(16, entryColumn, echoLength);
        }
    });

    EXPECT_EQ(RunScreenAt(15, BeaconPeriodDialog), TrainerScreen::SpeedDialog);

    EXPECT_EQ(echoRow, GetParam().echo + Blanks(121 - entryColumn - echoLength));
    EXPECT_EQ(echoColors, std::vector<int>(GetParam().echo.size(), kLightCyan));

    EXPECT_EQ(state().beaconSeconds, GetParam().seconds);
    ExpectBlankRows(15, 15);
    ExpectPieces(16, 1,
                 {{kLightGrey, "Periodusok kozotti idozites masodpercben (min."}, {kLightGreen, " 1 "},
                  {kLightGrey, "sec, max."}, {kLightGreen, " 720"}, {kLightGrey, " sec): "},
                  {kLightCyan, GetParam().answer}});
    ExpectBlankFrom(16, entryColumn + static_cast<int>(GetParam().answer.size()));
    ExpectBlankRows(17, 55);
    ExpectCursor(17, 1);
    EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
}

INSTANTIATE_TEST_SUITE_P(Entries, BeaconPeriodTest,
                         ::testing::Values(PeriodCase{"", "", 5, " 5 sec"}, PeriodCase{"0", "0", 5, " 5 sec"},
                                           PeriodCase{"-", "-", 5, " 5 sec"}, PeriodCase{"1", "1", 1, " 1 sec"},
                                           PeriodCase{"720", "720", 720, " 720 sec"},
                                           PeriodCase{"05", "0", 5, " 5 sec"},
                                           PeriodCase{"721", "721", 7, " 7 sec"},
                                           PeriodCase{"-5", "-5", 7, " 7 sec"},
                                           PeriodCase{"99999", "9999", 7, " 7 sec"},
                                           PeriodCase{"-32768", "-32768", 7, " 7 sec"}));

}  // namespace
}  // namespace trainer_test
