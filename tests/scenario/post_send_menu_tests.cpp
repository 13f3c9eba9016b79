// The menu after a pass: the next pass, the status screen, the settings,
// restart and quit.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

class PostSendMenuTest : public ScreenTest {
protected:
    // A 12 wpm PARIS pass is prepared, then passText is replaced, so a kept "sent before" shows
    // that a choice did not reload the text.
    PostSendMenuTest()
    {
        PrepareTextPass("PARIS", 12);
        state().beaconText = "VVV";
        state().passText = "sent before";
    }

    // Runs the menu from row 20 (menu row 21) for up to `visits` visits, as
    // long as it names itself as the next state.
    std::optional<TrainerScreen> RunVisits(int visits)
    {
        std::optional<TrainerScreen> next;
        // StandAt runs inside Run so the start row is set on the machine under test; the loop
        // stops at any other screen or when the visits run out.
        Run([&] {
            StandAt(20);
            do {
                next = PostSendMenu(state());
            } while (next == TrainerScreen::PostSendMenu && --visits > 0);
        });
        return next;
    }

    // The fixed pieces take 103 columns, so the label starts at column 104 and the row is blank
    // after it.
    void ExpectMenuRow(int row, const Text& label)
    {
        ExpectPieces(row, 1,
                     {{kLightGreen, Blanks(16) + "[ENTER] "}, {kLightGrey, " Ismetel  -- "},
                      {kLightGreen, "[T]"}, {kLightGrey, "ext_txt   "}, {kLightGreen, "[B]"},
                      {kLightGrey, "eacon_txt   "}, {kLightGreen, "[W]"}, {kLightGrey, "PM   "},
                      {kLightGreen, "[O]"}, {kLightGrey, "pciok   "}, {kLightGreen, "[R]"}, {kLightGrey, "eset   "},
                      {kLightGreen, "[K]"}, {kLightGrey, "ilep: "}, {kLightCyan, label}});
        ExpectBlankFrom(row, 104 + static_cast<int>(label.size()));
    }

    // The status screen puts its one status line on row 7.
    Text StatusRowText() { return RowText(7); }
};

struct MenuSendCase {
    Text key;
    int selectionBefore;
    Text label;
    int selection;
    Text passText;
    int keysLeftWaiting;   // the key that ended the wait after T or B
};

class PostSendChoiceTest : public PostSendMenuTest, public ::testing::WithParamInterface<MenuSendCase> {};

// Enter keeps the selection and the text already sent; T or B sets selection 1 or 2, reloads the
// pass or beacon text, then waits for a key and leaves it queued, so the "x" is still waiting;
// after Enter nothing is left.
TEST_P(PostSendChoiceTest, StartsAPass)
{
    state().selection = GetParam().selectionBefore;
    PressWhenWaiting({GetParam().key, "x"});

    EXPECT_EQ(RunVisits(1), TrainerScreen::SendPass);

    ExpectBlankRows(20, 20);
    ExpectMenuRow(21, GetParam().label);
    ExpectCursor(22, 1);
    EXPECT_EQ(state().selection, GetParam().selection);
    EXPECT_EQ(state().passText, GetParam().passText);
    EXPECT_EQ(KeysWaiting(), GetParam().keysLeftWaiting);
}

INSTANTIATE_TEST_SUITE_P(Keys, PostSendChoiceTest,
                         ::testing::Values(MenuSendCase{kEnter, 1, "TEXT_txt", 1, "sent before", 0},
                                           MenuSendCase{kEnter, 2, "BEACON_txt", 2, "sent before", 0},
                                           MenuSendCase{"T", 2, "TEXT_txt", 1, "PARIS", 1},
                                           MenuSendCase{"t", 2, "TEXT_txt", 1, "PARIS", 1},
                                           MenuSendCase{"B", 1, "BEACON_txt", 2, "VVV", 1},
                                           MenuSendCase{"b", 1, "BEACON_txt", 2, "VVV", 1}));

// R prints no label, so the cursor stays at column 104.
TEST_F(PostSendMenuTest, RestartsOnR)
{
    PressWhenWaiting({"r"});

    EXPECT_EQ(RunVisits(1), TrainerScreen::RestartTrainer);

    ExpectMenuRow(21, "");
    ExpectCursor(21, 104);
}

// "k" is already queued when the menu starts; it is dropped there, so it does not quit, and the
// "t" chooses the text pass.
TEST_F(PostSendMenuTest, TheKeyWaitingOnEntryIsDropped)
{
    machine().KeyAt(0, "k");
    PressWhenWaiting({"t", "x"});

    EXPECT_EQ(RunVisits(1), TrainerScreen::SendPass);

    ExpectMenuRow(21, "TEXT_txt");
}

// Quit clears rows 1 to 19 and puts the 18-character sign-off at columns 55 to 72 of row 20; the
// last rest is 2/3 of a tick, followed by 1500 to 1999 ms of waiting.
TEST_F(PostSendMenuTest, QuitClearsTheScreenAndEndsWithTheShortSignOff)
{
    PressWhenWaiting({"K"});

    EXPECT_EQ(Run([&] {
                  StandAt(20);
                  PostSendMenu(state());
              }),
              0);

    ExpectBlankRows(1, 19);
    EXPECT_EQ(RowStart(20, 54), Blanks(54));
    ExpectPieces(20, 55, {{kLightCyan, "73! de QX7RV sk .."}});
    ExpectBlankFrom(20, 73);
    ExpectBlankRows(21, 55);
    ASSERT_FALSE(machine().Tones().empty());
    EXPECT_EQ(machine().Tones().back().frequency, 0);
    EXPECT_EQ(machine().Tones().back().ticks, 0.6666666666666666);
    EXPECT_GE(machine().NowMs() - machine().Tones().back().atMs, 1500);
    EXPECT_LT(machine().NowMs() - machine().Tones().back().atMs, 2000);
}

// Any key that is not a choice (Esc, a digit, space, an arrow) shows the status screen and names
// the menu again; the divider here is 69 columns wide.
class StatusKeyTest : public PostSendMenuTest, public ::testing::WithParamInterface<Text> {};

TEST_P(StatusKeyTest, ShowsTheStatusScreenAndComesBack)
{
    PressWhenWaiting({GetParam()});

    EXPECT_EQ(RunVisits(1), TrainerScreen::PostSendMenu);

    ExpectBlankRows(1, 1);
    ExpectRow(2, {{kLightRed, Blanks(30) + "Kopzenit - Oktato - Beacon program v1.01/2015 by QX7RV"}});
    ExpectRow(3, {{kYellow, Blanks(22) + Text(69, '-')}});
    ExpectRow(4, {{kCyan, Blanks(38) + "*** Esc - Kilepes az adas hurokbol ***"}});
    ExpectBlankRows(5, 6);
    ExpectRow(7, {{kLightGrey, Blanks(19)}, {kMagenta, "STATUSZ:"}, {kLightGrey, "    Mode: "}, {kLightCyan, "T"},
                  {kLightGrey, "  Text: "}, {kLightCyan, "T"}, {kLightGrey, "  Screen: "}, {kLightCyan, "J"},
                  {kLightGrey, "  WPM="}, {kLightCyan, " 12 "}, {kLightGrey, "  f="}, {kLightCyan, " 800 Hz"},
                  {kLightGrey, "  Bc ido="}, {kLightCyan, " 5 sec"}});
    ExpectBlankRows(8, 55);
    ExpectCursor(10, 1);
    EXPECT_EQ(state().sourceLetter, "T");
    EXPECT_EQ(state().passText, "sent before");
}

INSTANTIATE_TEST_SUITE_P(Keys, StatusKeyTest, ::testing::Values(kEsc, Text("5"), Text(" "), kDownArrow));

// sourceLetter follows selection 2 to "B", and the status row shows the 720-second period from
// offset 79.
TEST_F(PostSendMenuTest, StatusRowShowsTheBeaconTextAndTheLastPeriod)
{
    state().modeKey = "B";
    state().selection = 2;
    state().beaconSeconds = 720;
    PressWhenWaiting({kEsc});

    RunVisits(1);

    EXPECT_EQ(state().sourceLetter, "B");
    EXPECT_EQ(StatusRowText().substr(19, 20), "STATUSZ:    Mode: B ");
    EXPECT_EQ(StatusRowText().substr(39, 8), " Text: B");
    EXPECT_EQ(StatusRowText().substr(79), "  Bc ido= 720 sec" + Blanks(24));
}

// The speed entry takes two keys; 99 is refused, so the speed becomes 10 and Esc then shows it in
// the status row. The hook captures row 24 when the second menu prompt is drawn at column 104
// below row 21, which happens on row 28.
TEST_F(PostSendMenuTest, SpeedChoiceLeavesItsRowsAndTheStatusShowsTheDefault)
{
    PressWhenWaiting({"w", "9", "9", kEsc});
    Text speedRow;
    int secondMenuRow = 0;
    machine().OnSleep([&](Layer& layer, Waiting) {
        if (secondMenuRow == 0 && layer.grid.CursorColumn() == 104 && layer.grid.CursorRow() > 21) {
            secondMenuRow = layer.grid.CursorRow();
            speedRow = RowText(24);
        }
    });

    EXPECT_EQ(RunVisits(2), TrainerScreen::PostSendMenu);

    EXPECT_EQ(secondMenuRow, 28);
    EXPECT_EQ(speedRow.substr(0, 51), "Adas sebessege WPM (PARIS) 04-15 (max 60): 10 WPM" + Blanks(2));
    EXPECT_EQ(state().wpm, 10);
    EXPECT_EQ(StatusRowText().substr(58, 12), "  WPM= 10   ");
}

TEST_F(PostSendMenuTest, OptionsDropTwoWaitingKeys)
{
    // One key dropped on entry, the choice O, the four keys of the dialog,
    // one key dropped after it and one on the next entry: then T is chosen.
    for (const Text& key : {Text("z"), Text("o"), kEnter, kEnter, kEnter, kEnter, Text("x"), Text("y"), Text("t")}) {
        // Each key is queued at time 0, so all of them are already waiting when the menu starts.
        machine().KeyAt(0, key);
    }
    PressWhenWaiting({"q"});

    EXPECT_EQ(RunVisits(2), TrainerScreen::SendPass);

    // The options dialog leaves its heading on row 24 and the echo row on row 26, the next menu
    // lands on row 30, and the three Enters return the tone to 800.
    ExpectMenuRow(21, "OPCIOK");
    ExpectBlankRows(22, 23);
    EXPECT_EQ(RowStart(24, 15), "Hangfrekvencia ");
    ExpectBlankRows(25, 25);
    EXPECT_EQ(RowStart(26, 7), "[ENTER]");
    ExpectBlankRows(27, 29);
    ExpectMenuRow(30, "TEXT_txt");
    EXPECT_EQ(state().toneHz, 800);
    EXPECT_EQ(state().selection, 1);
}

// Even after 700 was set, three Enters give the default 800, "b" sets the echo mode to B, and Esc
// shows both in the status row.
TEST_F(PostSendMenuTest, StatusAfterOptionsWithThreeEntersShowsTheDefaultTone)
{
    state().toneHz = 700;
    PressWhenWaiting({"O", kEnter, kEnter, kEnter, "b", kEsc});

    EXPECT_EQ(RunVisits(2), TrainerScreen::PostSendMenu);

    EXPECT_EQ(StatusRowText().substr(47, 12), "  Screen: B ");
    EXPECT_EQ(StatusRowText().substr(70, 13), "f= 800 Hz  Bc");
}

}  // namespace
}  // namespace trainer_test
