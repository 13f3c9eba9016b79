// The main screen and its menu: the header, the mode answers, the options
// run from it and the goodbye.
#include <gtest/gtest.h>

#include <optional>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

// Shared checks for the header on rows 1 to 7 and for the prompt row 8.
class MainMenuTest : public ScreenTest {
protected:
    // Row 6 is checked in two parts: five leading blanks, then the coloured menu pieces from
    // column 6, with blanks from column 81.
    void ExpectHeaderAndMenuLine()
    {
        ExpectBlankRows(1, 1);
        ExpectRow(2, {{kLightRed, Blanks(30) + "Kopzenit - Oktato - Beacon program v1.01/2015 by QX7RV"}});
        ExpectRow(3, {{kYellow, Blanks(22) + Text(70, '-')}});
        ExpectRow(4, {{kCyan, Blanks(38) + "*** Esc - Kilepes az adas hurokbol ***"}});
        ExpectBlankRows(5, 5);
        EXPECT_EQ(RowStart(6, 5), Blanks(5));
        ExpectPieces(6, 6,
                     {{kYellow, Blanks(30) + "[T]"}, {kLightGrey, "ext mode  "}, {kYellow, " [B]"},
                      {kLightGrey, "eacon mode  "}, {kYellow, "[O]"}, {kLightGrey, "pciok  "}, {kYellow, "[E]"},
                      {kLightGrey, "xit"}});
        ExpectBlankFrom(6, 81);
        ExpectBlankRows(7, 7);
    }

    // The answer follows the 16-character prompt directly; for column 45 and "TEXT MODE", the row
    // must be blank from column 45 + 16 + 9 = 70.
    void ExpectAnswer(int promptColumn, const Text& answer)
    {
        EXPECT_EQ(RowStart(8, promptColumn - 1), Blanks(promptColumn - 1));
        ExpectPieces(8, promptColumn, {{kLightGrey, "Mode valasztas: "}, {kLightCyan, answer}});
        ExpectBlankFrom(8, promptColumn + 16 + static_cast<int>(answer.size()));
    }
};

struct ModeCase {
    Text key;
    Text modeKey;   // as the state keeps it
    int promptColumn;
    Text answer;
    int sendMode;
    int nextRow;   // where the text-source dialog begins
};

class MainMenuModeTest : public MainMenuTest, public ::testing::WithParamInterface<ModeCase> {};

// The lowercase keys are stored upper-cased in modeKey; text mode puts the prompt at column 45 and
// starts the next dialog on row 9, while beacon mode uses column 43 and row 11.
TEST_P(MainMenuModeTest, ShowsTheModeAndHandsOverToTheTextSources)
{
    const ModeCase& mode = GetParam();
    PressWhenWaiting({mode.key});

    EXPECT_EQ(RunScreenAt(30, MainMenu), TrainerScreen::TextSourceDialog);

    ExpectHeaderAndMenuLine();
    ExpectAnswer(mode.promptColumn, mode.answer);
    ExpectBlankRows(9, 55);
    ExpectCursor(mode.nextRow, 1);
    EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
    EXPECT_EQ(state().sendMode, mode.sendMode);
    EXPECT_EQ(state().modeKey, mode.modeKey);
}

INSTANTIATE_TEST_SUITE_P(Keys, MainMenuModeTest,
                         ::testing::Values(ModeCase{"T", "T", 45, "TEXT MODE", 1, 9},
                                           ModeCase{"t", "T", 45, "TEXT MODE", 1, 9},
                                           ModeCase{"B", "B", 43, "BEACON MODE", 2, 11},
                                           ModeCase{"b", "B", 43, "BEACON MODE", 2, 11}));

// After keys that pick no mode, MainMenu gives no next screen; the prompt is redrawn at column 50
// with the cursor after it at 50 + 16 = 66, modeKey keeps the last key exactly as pressed, and
// sendMode stays 0.
TEST_F(MainMenuTest, OtherKeysOnlyRedrawThePromptInItsPlace)
{
    PressWhenWaiting({"5", kEnter, kEsc, kDownArrow, "\xE1"});

    EXPECT_EQ(RunScreenAt(30, MainMenu), std::nullopt);

    ExpectHeaderAndMenuLine();
    EXPECT_EQ(RowStart(8, 49), Blanks(49));
    ExpectPieces(8, 50, {{kLightGrey, "Mode valasztas: "}});
    ExpectBlankFrom(8, 66);
    ExpectBlankRows(9, 55);
    ExpectCursor(8, 66);
    EXPECT_EQ(state().modeKey, "\xE1");
    EXPECT_EQ(state().sendMode, 0);
}

// "o" opens the options dialog below the answer; the three digits 4, 5, 0 end the frequency entry
// without an Enter, and "b" answers the echo mode. A second MainMenu call then redraws the header
// and the empty prompt.
TEST_F(MainMenuTest, OptionsRunBelowTheAnswerAndTheScreenIsDrawnAnew)
{
    state().toneHz = 800;
    PressWhenWaiting({"o", "4", "5", "0", "b"});

    EXPECT_EQ(RunScreenAt(30, MainMenu), TrainerScreen::MainMenu);

    ExpectAnswer(45, "OPCIOK");
    EXPECT_EQ(RowStart(11, 15), "Hangfrekvencia ");
    EXPECT_EQ(state().sendMode, 3);
    EXPECT_EQ(state().toneHz, 450);
    EXPECT_EQ(state().echoMode, "B");

    Run([&] { MainMenu(state()); });

    ExpectHeaderAndMenuLine();
    ExpectPieces(8, 50, {{kLightGrey, "Mode valasztas: "}});
    ExpectBlankRows(9, 55);
    ExpectCursor(8, 66);
}

// Run yields the exit code 0; the last queued piece is a rest of 2 ticks, and at least 2000 ms
// pass after it.
TEST_F(MainMenuTest, ExitSaysGoodbyeAndEndsWithTheLongSignOff)
{
    PressWhenWaiting({"e"});

    EXPECT_EQ(Run([&] {
                  StandAt(30);
                  MainMenu(state());
              }),
              0);

    ExpectAnswer(45, "BYE BYE");
    ExpectBlankRows(9, 11);
    ExpectRow(12, {{kLightGreen, Blanks(50) + "73! de QX7RV"}});
    ASSERT_FALSE(machine().Tones().empty());
    EXPECT_EQ(machine().Tones().back().frequency, 0);
    EXPECT_EQ(machine().Tones().back().ticks, 2);
    EXPECT_GE(machine().NowMs() - machine().Tones().back().atMs, 2000);
}

}  // namespace
}  // namespace trainer_test
