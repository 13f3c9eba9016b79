// The options dialog: the tone frequency and the echo mode, each entry
// taken or left at its default, and the rows the dialog leaves. It runs
// from row 30.
#include <gtest/gtest.h>

#include <vector>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

// Each test runs the dialog from row 30 and checks the state and the rows it leaves.
class OptionsDialogTest : public ScreenTest {};

// Four Enters: three finish the frequency entry and one the echo mode. The preset 700 Hz and "B"
// are replaced by the defaults, 800 Hz and "J", and the cursor ends on row 37.
TEST_F(OptionsDialogTest, LeavesItsRowsAndStartsFromTheDefaults)
{
    state().toneHz = 700;
    state().echoMode = Text("B");
    machine().TypeWhenWaiting("\r\r\r\r");

    ASSERT_TRUE(RunDialogAt(30, OptionsDialog));

    EXPECT_EQ(state().toneHz, 800);
    EXPECT_EQ(state().echoMode, "J");
    ExpectBlankRows(30, 31);
    ExpectRow(32, {{kLightGrey, "Hangfrekvencia "}, {kLightGreen, "3 x [ENTER]"},
                   {kLightGrey, " alapbeallitas 800 Hz -- "}, {kLightGreen, "[440-999]"}, {kLightGrey, " Hz: "},
                   {kLightCyan, "800 Hz"}});
    ExpectBlankRows(33, 33);
    ExpectRow(34, {{kLightGreen, "[ENTER]"}, {kLightGrey, " - kepernyon jelkep nyomtatas -- "}, {kLightGreen, "[B]"},
                   {kLightGrey, "etu nyomtatas: "}, {kLightCyan, " JELKEP nyomtatas"}});
    ExpectBlankRows(35, 55);
    ExpectCursor(37, 1);
}

struct FrequencyCase {
    std::vector<Text> keys;   // before the Enter that ends the entry
    double toneHz;
    Text answer;
};

class ToneFrequencyTest : public OptionsDialogTest, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(ToneFrequencyTest, SetsTheToneAndShowsItsAnswer)
{
    // The extra Enter answers the echo mode; the frequency answer begins at row 32, column 66.
    PressWhenWaiting(GetParam().keys);
    PressWhenWaiting({kEnter});

    ASSERT_TRUE(RunDialogAt(30, OptionsDialog));

    EXPECT_EQ(state().toneHz, GetParam().toneHz);
    ExpectAnswerAt(32, 66, GetParam().answer);
}

// An entry is three keys, and an Enter counts as one of them. A number from 440 to 999 is taken
// and shown padded, as " 440  Hz"; anything else gives 800 shown as "800 Hz". "9e2" reads as 900
// and is taken, while "1e2" and "1e3" (100 and 1000) fall outside the range.
const FrequencyCase kFrequencyCases[] = {
    {Keys("440"), 440, " 440  Hz"},
    {Keys("999"), 999, " 999  Hz"},
    {Keys("800"), 800, " 800  Hz"},
    {Keys("\r\r\r"), 800, "800 Hz"},
    {Keys("5\r\r"), 800, "800 Hz"},
    {Keys("99\r"), 800, "800 Hz"},
    {Keys("439"), 800, "800 Hz"},
    {Keys("1e2"), 800, "800 Hz"},
    {Keys("9e2"), 900, " 900  Hz"},
    {Keys("0x7"), 800, "800 Hz"},
    {Keys("44\b"), 800, "800 Hz"},
    {Keys("-50"), 800, "800 Hz"},
    {Keys("9e9"), 800, "800 Hz"},
    {Keys("1e3"), 800, "800 Hz"},
};

INSTANTIATE_TEST_SUITE_P(Entries, ToneFrequencyTest, ::testing::ValuesIn(kFrequencyCases));

// Only b or B selects "B"; Enter, j, an arrow or any other key gives "J". The answer begins at row
// 34, column 59.
struct EchoModeCase {
    std::vector<Text> keys;   // after the frequency's three Enters
    Text echoMode;
    Text answer;
};

class EchoModeTest : public OptionsDialogTest, public ::testing::WithParamInterface<EchoModeCase> {};

TEST_P(EchoModeTest, SetsTheEchoModeAndShowsItsAnswer)
{
    PressWhenWaiting(Keys("\r\r\r"));
    PressWhenWaiting(GetParam().keys);

    ASSERT_TRUE(RunDialogAt(30, OptionsDialog));

    EXPECT_EQ(state().echoMode, GetParam().echoMode);
    ExpectAnswerAt(34, 59, GetParam().answer);
}

const EchoModeCase kEchoModeCases[] = {
    {Keys("b"), "B", " BETU nyomtatas"},
    {Keys("B"), "B", " BETU nyomtatas"},
    {Keys("\r"), "J", " JELKEP nyomtatas"},
    {Keys("j"), "J", " JELKEP nyomtatas"},
    {{kDownArrow}, "J", " JELKEP nyomtatas"},
};

INSTANTIATE_TEST_SUITE_P(Entries, EchoModeTest, ::testing::ValuesIn(kEchoModeCases));

}  // namespace
}  // namespace trainer_test
