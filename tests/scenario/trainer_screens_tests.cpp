// The trainer's screens one at a time on the headless backend: every screen
// run on a prepared state from the row where the flow leaves the cursor,
// then checked cell by cell (byte and colour) with the cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::kEnter;
using trainer_test::kEsc;

// The same colour numbers as the fixture's constants; kGrey and kGreen hold the light grey 7 and
// light green 10.
constexpr int kCyan = 3;
constexpr int kMagenta = 5;
constexpr int kBrown = 6;
constexpr int kGrey = 7;
constexpr int kGreen = 10;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;

// The length argument is needed because the literal begins with a NUL byte: without it the string
// would stop at that NUL and be empty.
const Text kDownArrow("\0P", 2);

// One run of bytes drawn in one foreground colour.
struct Piece {
    int color;
    Text text;
};

Text Blanks(int count)
{
    return Text(count, ' ');
}

class ScreenTest : public TrainerFixture {
protected:
    // The trainer's grid, with the cursor at column 1 of `row` and light
    // grey in force, as the flow hands over from one screen to the next.
    static void StandAt(int row)
    {
        // Rebuilds the state each screen expects on entry: the 120 by 55 grid, column 1 of the
        // given row, and light grey.
        SetTextGrid(120, 55);
        MoveCursor(row, 1);
        SetTextColor(kGrey);
    }

    // StandAt runs inside Run, so the grid set-up happens on the headless machine together with
    // the screen. The result stays nullopt when the screen never returned.
    std::optional<TrainerScreen> RunScreenAt(int row, TrainerScreen (*screen)(TrainerState&))
    {
        std::optional<TrainerScreen> next;
        Run([&] {
            StandAt(row);
            next = screen(state());
        });
        return next;
    }

    // True when the dialog came back.
    bool RunDialogAt(int row, void (*dialog)(TrainerState&))
    {
        // The flag is set only after the dialog returns, so it stays false when the program ended
        // or the key script ran out inside the dialog.
        bool returned = false;
        Run([&] {
            StandAt(row);
            dialog(state());
            returned = true;
        });
        return returned;
    }

    // Each key is queued in order and handed over only when the program waits for a key.
    void PressWhenWaiting(std::initializer_list<Text> keys)
    {
        for (const Text& key : keys) {
            machine().KeyWhenWaiting(key);
        }
    }

    // Builds one colour per byte, so a mismatch shows at the exact cell. Columns count from 1; for
    // example, column 6 with 10 bytes compares substr(5, 10).
    void ExpectPieces(int row, int column, std::initializer_list<Piece> pieces)
    {
        Text text;
        std::vector<int> colors;
        for (const Piece& piece : pieces) {
            text += piece.text;
            colors.insert(colors.end(), piece.text.size(), piece.color);
        }
        const int length = static_cast<int>(text.size());
        EXPECT_EQ(RowText(row).substr(column - 1, length), text) << "row " << row << ", column " << column;
        EXPECT_EQ(RowForegrounds(row, column, length), colors) << "row " << row << ", column " << column;
    }

    void ExpectBlankFrom(int row, int column)
    {
        // Rows are 120 cells wide, so from column c there are 121 - c cells; column 81 leaves 40
        // blanks.
        EXPECT_EQ(RowText(row).substr(column - 1), Blanks(121 - column)) << "row " << row;
    }

    void ExpectBlankRows(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            ExpectBlankFrom(row, 1);
        }
    }

    // Pieces from column 1, and nothing after them on the row.
    void ExpectRow(int row, std::initializer_list<Piece> pieces)
    {
        ExpectPieces(row, 1, pieces);
        // The pieces' total length places the blank check just after them; pieces of 25 and 5
        // bytes make the row blank from column 31.
        int length = 0;
        for (const Piece& piece : pieces) {
            length += static_cast<int>(piece.text.size());
        }
        ExpectBlankFrom(row, length + 1);
    }

    void ExpectCursor(int row, int column)
    {
        EXPECT_EQ(layer().grid.CursorRow(), row);
        EXPECT_EQ(layer().grid.CursorColumn(), column);
    }

    // The number of keys still queued in the layer, that is, keys the screen did not read.
    int KeysWaiting() { return layer().keys.Count(); }
};

// ---- the main screen and its menu ------------------------------------------

class MainMenuTest : public ScreenTest {
protected:
    void ExpectHeaderAndMenuLine()
    {
        ExpectBlankRows(1, 1);
        // The title and the Esc line are padded with leading blanks and drawn in one colour each.
        ExpectRow(2, {{kLightRed, Blanks(30) + "Kopzenit - Oktato - Beacon program v1.01/2015 by QX7RV"}});
        ExpectRow(3, {{kYellow, Blanks(22) + Text(70, '-')}});
        ExpectRow(4, {{kCyan, Blanks(38) + "*** Esc - Kilepes az adas hurokbol ***"}});
        ExpectBlankRows(5, 5);
        EXPECT_EQ(RowStart(6, 5), Blanks(5));
        // The row starts with 5 blanks; from column 6 the pieces take 33 + 10 + 4 + 12 + 3 + 7 + 3
        // + 3 = 75 bytes, ending at column 80, so the row is blank from column 81.
        ExpectPieces(6, 6,
                     {{kYellow, Blanks(30) + "[T]"}, {kGrey, "ext mode  "}, {kYellow, " [B]"},
                      {kGrey, "eacon mode  "}, {kYellow, "[O]"}, {kGrey, "pciok  "}, {kYellow, "[E]"},
                      {kGrey, "xit"}});
        ExpectBlankFrom(6, 81);
        ExpectBlankRows(7, 7);
    }

    void ExpectAnswer(int promptColumn, const Text& answer)
    {
        EXPECT_EQ(RowStart(8, promptColumn - 1), Blanks(promptColumn - 1));
        ExpectPieces(8, promptColumn, {{kGrey, "Mode valasztas: "}, {kLightCyan, answer}});
        // "Mode valasztas: " is 16 bytes; for TEXT MODE at column 45 the row is blank from 45 + 16
        // + 9 = 70.
        ExpectBlankFrom(8, promptColumn + 16 + static_cast<int>(answer.size()));
    }
};

// The prompt column moves with the answer's length, 45 for the 9-byte TEXT MODE and 43 for the
// 11-byte BEACON MODE, so both rows end at column 69.
struct ModeCase {
    Text key;
    int promptColumn;
    Text answer;
    int sendMode;
    // Text mode leaves the cursor on row 9, beacon mode on row 11.
    int nextRow;   // where the text-source dialog begins
};

class MainMenuModeTest : public MainMenuTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MainMenuModeTest, ShowsTheModeAndHandsOverToTheTextSources)
{
    const ModeCase& mode = GetParam();
    PressWhenWaiting({mode.key});

    EXPECT_EQ(RunScreenAt(30, MainMenu), TrainerScreen::TextSourceDialog);

    ExpectHeaderAndMenuLine();
    ExpectAnswer(mode.promptColumn, mode.answer);
    ExpectBlankRows(9, 55);
    ExpectCursor(mode.nextRow, 1);
    EXPECT_EQ(layer().grid.Foreground(), kGrey);
    EXPECT_EQ(state().sendMode, mode.sendMode);
    // The mode key is stored in upper case, whichever case was pressed.
    EXPECT_EQ(state().modeKey, UpperCaseAscii(mode.key));
}

INSTANTIATE_TEST_SUITE_P(Keys, MainMenuModeTest,
                         ::testing::Values(ModeCase{"T", 45, "TEXT MODE", 1, 9},
                                           ModeCase{"t", 45, "TEXT MODE", 1, 9},
                                           ModeCase{"B", 43, "BEACON MODE", 2, 11},
                                           ModeCase{"b", 43, "BEACON MODE", 2, 11}));

TEST_F(MainMenuTest, OtherKeysOnlyRedrawThePromptInItsPlace)
{
    // None of these keys, including the byte 0xE1, picks a mode, so the screen keeps waiting until
    // the key script runs out and returns nothing.
    PressWhenWaiting({"5", kEnter, kEsc, kDownArrow, "\xE1"});

    EXPECT_EQ(RunScreenAt(30, MainMenu), std::nullopt);

    ExpectHeaderAndMenuLine();
    EXPECT_EQ(RowStart(8, 49), Blanks(49));
    ExpectPieces(8, 50, {{kGrey, "Mode valasztas: "}});
    ExpectBlankFrom(8, 66);
    ExpectBlankRows(9, 55);
    // The prompt is redrawn at column 50 with no answer, leaving the cursor just after its 16
    // bytes, at column 66. The last key pressed is kept as the mode key, and sendMode stays 0.
    ExpectCursor(8, 66);
    EXPECT_EQ(state().modeKey, "\xE1");
    EXPECT_EQ(state().sendMode, 0);
}

TEST_F(MainMenuTest, OptionsRunBelowTheAnswerAndTheScreenIsDrawnAnew)
{
    state().toneHz = 800;
    // "o" opens the options dialog; "450" is the tone frequency and "b" sets letter echo.
    PressWhenWaiting({"o", "4", "5", "0", "b"});

    EXPECT_EQ(RunScreenAt(30, MainMenu), TrainerScreen::MainMenu);

    ExpectAnswer(45, "OPCIOK");
    EXPECT_EQ(RowStart(11, 15), "Hangfrekvencia ");
    // After the options, sendMode is 3 and the menu names itself as the next screen.
    EXPECT_EQ(state().sendMode, 3);
    EXPECT_EQ(state().toneHz, 450);
    EXPECT_EQ(state().echoMode, "B");

    // A second run with no keys shows the screen drawn anew without the answer; the run ends when
    // the script runs out.
    Run([&] { MainMenu(state()); });

    ExpectHeaderAndMenuLine();
    ExpectPieces(8, 50, {{kGrey, "Mode valasztas: "}});
    ExpectBlankRows(9, 55);
    ExpectCursor(8, 66);
}

TEST_F(MainMenuTest, ExitSaysGoodbyeAndEndsWithTheLongSignOff)
{
    PressWhenWaiting({"e"});

    // E ends the program, and Run gives its exit code, 0, instead of nullopt.
    EXPECT_EQ(Run([&] {
                  StandAt(30);
                  MainMenu(state());
              }),
              0);

    ExpectAnswer(45, "BYE BYE");
    ExpectBlankRows(9, 11);
    ExpectRow(12, {{kGreen, Blanks(50) + "73! de QX7RV"}});
    ASSERT_FALSE(machine().Tones().empty());
    // The sign-off ends with a silent tone of 2 ticks, and at least 2000 ms of simulated time pass
    // after it was queued.
    EXPECT_EQ(machine().Tones().back().frequency, 0);
    EXPECT_EQ(machine().Tones().back().ticks, 2);
    EXPECT_GE(machine().NowMs() - machine().Tones().back().atMs, 2000);
}

// ---- the text sources ----------------------------------------------------------

class TextSourceTest : public ScreenTest {
protected:
    // Text mode is the default for every text-source case.
    TextSourceTest() { state().sendMode = 1; }

    // The main menu leaves text mode at row 9, so the prompt stands on row 11.
    std::optional<TrainerScreen> RunDialog() { return RunScreenAt(9, TextSourceDialog); }

    void Type(const Text& bytes) { machine().TypeWhenWaiting(bytes); }

    void ExpectPromptWithAnswer(const Text& answer)
    {
        ExpectPieces(11, 1,
                     {{kGrey, "Leadando szoveg "}, {kGreen, "[V]"}, {kGrey, "agolaprol, "},
                      {kGreen, "[F]"}, {kGrey, "ajlbol masolva: "}, {kLightCyan, answer}});
        // The prompt pieces add up to 49 bytes, so the answer begins at column 50.
        ExpectBlankFrom(11, 50 + static_cast<int>(answer.size()));
    }

    void ExpectTypedRow(int row, const Text& prompt, const Text& typed)
    {
        ExpectRow(row, {{kCyan, prompt}, {kBrown, typed}});
    }

    // The two typed lines sit on rows 13 and 15, and the cursor ends on row 16 with the light grey
    // foreground restored.
    void ExpectTypingRows(const Text& typedText, const Text& typedBeacon)
    {
        ExpectBlankRows(12, 12);
        ExpectTypedRow(13, "Leadando szoveg beirasa: ", typedText);
        ExpectBlankRows(14, 14);
        ExpectTypedRow(15, "Beacon szoveg beirasa:   ", typedBeacon);
        ExpectBlankRows(16, 55);
        ExpectCursor(16, 1);
        EXPECT_EQ(layer().grid.Foreground(), kGrey);
    }

    // After a clipboard text only the beacon line appears, on row 13, and the cursor waits at
    // column 1 of row 14.
    void ExpectBeaconRowOnly(const Text& typedBeacon)
    {
        ExpectBlankRows(12, 12);
        ExpectTypedRow(13, "Beacon szoveg beirasa:   ", typedBeacon);
        ExpectBlankRows(14, 55);
        ExpectCursor(14, 1);
    }
};

// Pairs each send mode with the screen that must follow the typed texts.
struct ModeNext {
    int sendMode;
    TrainerScreen next;
};

class TextSourceModeTest : public TextSourceTest, public ::testing::WithParamInterface<ModeNext> {};

TEST_P(TextSourceModeTest, EnterTypesTheTextAndTheBeaconText)
{
    state().sendMode = GetParam().sendMode;
    // Enter answers the source prompt, so the two lines typed after it fill the send text and then
    // the beacon text.
    Type("\rCQ CQ\rVVV\r");

    EXPECT_EQ(RunDialog(), GetParam().next);

    ExpectBlankRows(9, 10);
    ExpectPromptWithAnswer("NEM");
    ExpectTypingRows("CQ CQ", "VVV");
    EXPECT_EQ(state().sendText, "CQ CQ");
    EXPECT_EQ(state().beaconText, "VVV");
    EXPECT_TRUE(machine().Commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, TextSourceModeTest,
                         ::testing::Values(ModeNext{1, TrainerScreen::SpeedDialog},
                                           ModeNext{2, TrainerScreen::BeaconPeriodDialog}));

TEST_F(TextSourceTest, OtherKeysAskAgainInThePlaceOfThePrompt)
{
    // These keys are answered before any typing, and the prompt must be redrawn in its own place.
    PressWhenWaiting({"t", kEsc, "5", kDownArrow});
    Type("\rA\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("NEM");
    ExpectTypingRows("A", "");
}

TEST_F(TextSourceTest, AnEmptyClipboardLeadsToTyping)
{
    // An empty clipboard shows the notice answer, and the send text is typed after it.
    machine().SetClipboard("");
    Type("vDE QX7RV\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("A VAGOLAP URES!");
    ExpectTypingRows("DE QX7RV", "");
    EXPECT_EQ(state().sendText, "DE QX7RV");
}

class ClipboardTextTest : public TextSourceTest, public ::testing::WithParamInterface<Text> {};

TEST_P(ClipboardTextTest, IsTakenAsItIsAndOnlyTheBeaconTextIsTyped)
{
    // The clipboard text is taken as it is, line ends and blanks included, and only the beacon
    // line is typed.
    machine().SetClipboard(GetParam());
    Type("V\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("VAGOLAP_txt OK!");
    ExpectBeaconRowOnly("");
    EXPECT_EQ(state().sendText, GetParam());
    EXPECT_EQ(state().beaconText, "");
}

INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTextTest,
                         ::testing::Values(Text("PARIS PARIS\r\nCQ DE QX7RV\r\n"), Text("   ")));

TEST_F(TextSourceTest, EditorCopyEndedByEscLeadsToTyping)
{
    // Filling the clipboard first lets the test show that the editor copy emptied it before giving
    // up on Esc.
    machine().SetClipboard("left over");
    machine().KeyBeforeKeyCheck(1, kEsc);
    Type("fHI\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("A VAGOLAP URES!");
    ExpectTypingRows("HI", "");
    EXPECT_EQ(machine().Clipboard(), "");
    EXPECT_EQ(machine().Commands(), (std::vector<Text>{"editor start", "editor close"}));
    EXPECT_EQ(machine().KeyChecks(), 1);
}

TEST_F(TextSourceTest, EditorCopyWaitsForTextOnTheClipboard)
{
    // The text appears at the third clipboard read; four key checks are still counted.
    machine().ClipboardAtRead(3, "QX7RV");
    Type("F\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("VAGOLAP_txt OK!");
    ExpectBeaconRowOnly("");
    EXPECT_EQ(state().sendText, "QX7RV");
    EXPECT_EQ(machine().Commands(), (std::vector<Text>{"editor start", "editor close"}));
    // Both questions are asked on every test, so the text found by the third
    // read still takes a fourth key check.
    EXPECT_EQ(machine().KeyChecks(), 4);
}

TEST_F(TextSourceTest, EditorCopyDropsOneKeyPerTest)
{
    // A key queued before each of the first four checks means every check finds a key; only the
    // fourth, Esc, ends the copy, and the clipboard text at read 4 comes too late.
    for (const Text& key : {Text("a"), Text("b"), Text("c"), kEsc}) {
        machine().KeyBeforeKeyCheck(1, key);
    }
    machine().ClipboardAtRead(4, "too late");
    Type("f\rX\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("A VAGOLAP URES!");
    EXPECT_EQ(state().sendText, "");
    EXPECT_EQ(state().beaconText, "X");
    EXPECT_EQ(machine().KeyChecks(), 4);
}

TEST_F(TextSourceTest, BothTextsEmptyStartTheNoticeAndAskAgainInPlace)
{
    // Three empty answers twice start the notice command twice, and the prompt is asked again in
    // place; the third round types "HI".
    Type("\r\r\r");
    Type("\r\r\r");
    Type("\rHI\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(machine().Commands(), (std::vector<Text>{"start ./veda", "start ./veda"}));
    ExpectBlankRows(9, 10);
    ExpectPromptWithAnswer("NEM");
    ExpectTypingRows("HI", "");
}

TEST_F(TextSourceTest, EditorCopyReadsTheClipboardFiveTimesASecond)
{
    std::int64_t sourceKeyWaitMs = -1;
    std::int64_t beaconKeyWaitMs = -1;
    // Records the first key wait with the cursor on the source prompt row and the first on the
    // beacon row, to measure the polling time between them.
    machine().OnSleep([&](Layer& layer, Waiting why) {
        if (why != Waiting::ForKey) {
            return;
        }
        if (sourceKeyWaitMs < 0 && layer.grid.CursorRow() == 11) {
            sourceKeyWaitMs = machine().NowMs();
        }
        if (beaconKeyWaitMs < 0 && layer.grid.CursorRow() == 13) {
            beaconKeyWaitMs = machine().NowMs();
        }
    });
    machine().ClipboardAtRead(3, "QX7RV");
    Type("F\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    // Reads at once, after 200 ms and after 400 ms.
    ASSERT_GE(sourceKeyWaitMs, 0);
    ASSERT_GE(beaconKeyWaitMs, 0);
    // Three reads at 0, 200 and 400 ms leave a gap of at least 400 ms and below 500 ms.
    EXPECT_GE(beaconKeyWaitMs - sourceKeyWaitMs, 400);
    EXPECT_LT(beaconKeyWaitMs - sourceKeyWaitMs, 500);
}

TEST_F(TextSourceTest, BlanksTypedAsTheBeaconTextAreEnough)
{
    // A beacon text of three blanks is enough, so no notice command runs even though the send text
    // is empty.
    Type("\r\r   \r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(state().sendText, "");
    EXPECT_EQ(state().beaconText, "   ");
    EXPECT_TRUE(machine().Commands().empty());
}

TEST_F(TextSourceTest, TypedTextsAreSingleLinesOfTheLineEditor)
{
    // Typed lines keep at most 255 bytes; a leading quote lets "A,B" keep its comma.
    Type("\r" + Text(300, 'x') + "\r\"A,B\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(state().sendText, Text(255, 'x'));
    EXPECT_EQ(state().beaconText, "A,B");
}

TEST_F(TextSourceTest, ACommaIsRefusedAndALoneQuoteIsEmpty)
{
    // A comma without a leading quote is dropped, and a quote alone gives an empty beacon text.
    Type("\rA,B\r\"\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(state().sendText, "AB");
    EXPECT_EQ(state().beaconText, "");
}

// ---- the beacon period -----------------------------------------------------

struct PeriodCase {
    Text typed;
    Text echo;     // what the line shows when Enter comes: the refused keys taken back
    int seconds;   // 7 when the entry is asked again (7 is typed then)
};

// One case per entry typed into the beacon period dialog, which runs from row 15 with the answer
// on row 16.
class BeaconPeriodTest : public ScreenTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(BeaconPeriodTest, TakesTheEntryOrAsksAgain)
{
    state().beaconSeconds = 5;
    // When the first entry is asked again, "7" is typed as the second entry, so a result of 7
    // shows the first one was refused.
    machine().TypeWhenWaiting(GetParam().typed + "\r7\r");
    // The answer later blanks the typed line: it is looked at while the
    // dialog waits for the first Enter, one wait per key typed before it.
    const int entryColumn = 70;
    // The prompt pieces take 46 + 3 + 9 + 4 + 7 = 69 bytes, so the typed entry and the answer both
    // begin at column 70.
    const int echoLength = static_cast<int>(GetParam().echo.size());
    std::size_t keyWaits = 0;
    Text echoRow;
    std::vector<int> echoColors;
    machine().OnSleep([&](Layer&, Waiting why) {
        // keyWaits++ compares the old count, so the snapshot is taken at the wait after the last
        // typed key, just before the first Enter; with nothing typed it is the first key wait.
        if (why != Waiting::ForTime && keyWaits++ == GetParam().typed.size()) {
            echoRow = RowText(16).substr(entryColumn - 1);
            echoColors = RowForegrounds(16, entryColumn, echoLength);
        }
    });

    EXPECT_EQ(RunScreenAt(15, BeaconPeriodDialog), TrainerScreen::SpeedDialog);

    // The echo shows only the keys the line kept, followed by blanks up to column 120.
    EXPECT_EQ(echoRow, GetParam().echo + Blanks(121 - entryColumn - echoLength));
    EXPECT_EQ(echoColors, std::vector<int>(GetParam().echo.size(), kLightCyan));

    EXPECT_EQ(state().beaconSeconds, GetParam().seconds);
    ExpectBlankRows(15, 15);
    ExpectPieces(16, 1,
                 {{kGrey, "Periodusok kozotti idozites masodpercben (min."}, {kGreen, " 1 "},
                  {kGrey, "sec, max."}, {kGreen, " 720"}, {kGrey, " sec): "},
                  {kLightCyan, JoinText(FormatNumber(GetParam().seconds), " ") + "sec"}});
    // The answer takes the formatted number's length plus four bytes, so the row is blank from
    // column 70 plus that length.
    ExpectBlankFrom(16, 70 + static_cast<int>(FormatNumber(GetParam().seconds).size()) + 4);
    ExpectBlankRows(17, 55);
    ExpectCursor(17, 1);
    EXPECT_EQ(layer().grid.Foreground(), kGrey);
}

// Only 1 to 720 is taken. "", "0", "-" and "05" (whose 5 is refused) keep the earlier 5 s, while
// 721, -5, 99999 (whose fifth digit is refused) and -32768 are asked again.
INSTANTIATE_TEST_SUITE_P(Entries, BeaconPeriodTest,
                         ::testing::Values(PeriodCase{"", "", 5}, PeriodCase{"0", "0", 5},
                                           PeriodCase{"-", "-", 5}, PeriodCase{"1", "1", 1},
                                           PeriodCase{"720", "720", 720}, PeriodCase{"05", "0", 5},
                                           PeriodCase{"721", "721", 7}, PeriodCase{"-5", "-5", 7},
                                           PeriodCase{"99999", "9999", 7},
                                           PeriodCase{"-32768", "-32768", 7}));

// ---- the text selection ------------------------------------------------------

class TextSelectionTest : public ScreenTest {
protected:
    // Distinct send and beacon texts show which one the choice copied into passText.
    TextSelectionTest()
    {
        state().sendText = "PARIS";
        state().beaconText = "VVV";
    }

    void ExpectPrompt(const Text& answer)
    {
        ExpectPieces(21, 1,
                     {{kGrey, "Szoveg valasztas: "}, {kGreen, "[R]"}, {kGrey, "eset, "}, {kGreen, "[T]"},
                      {kGrey, "ext, "}, {kGreen, "[B]"}, {kGrey, "eacon) "}, {kLightCyan, answer}});
        // The prompt pieces come to 45 bytes, so the blanks begin at column 46 plus the answer's
        // length.
        ExpectBlankFrom(21, 46 + static_cast<int>(answer.size()));
    }
};

struct SelectionCase {
    Text key;
    int selection;
    Text passText;
    Text label;
};

class TextChoiceTest : public TextSelectionTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(TextChoiceTest, CopiesTheTextAndWaitsForAKeyThatStaysWaiting)
{
    // Enter, Esc, "5" and the down arrow must not choose; after the choice key, the "x" is
    // expected to be left unread in the queue.
    PressWhenWaiting({kEnter, kEsc, "5", kDownArrow, GetParam().key, "x"});

    EXPECT_EQ(RunScreenAt(20, TextSelectionDialog), TrainerScreen::SendPass);

    ExpectPrompt(GetParam().label);
    ExpectBlankRows(22, 55);
    ExpectCursor(22, 1);
    EXPECT_EQ(state().selection, GetParam().selection);
    EXPECT_EQ(state().passText, GetParam().passText);
    EXPECT_EQ(KeysWaiting(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextChoiceTest,
                         ::testing::Values(SelectionCase{"T", 1, "PARIS", "TEXT_txt"},
                                           SelectionCase{"t", 1, "PARIS", "TEXT_txt"},
                                           SelectionCase{"B", 2, "VVV", "BEACON_txt"},
                                           SelectionCase{"b", 2, "VVV", "BEACON_txt"}));

// R gives RestartTrainer with no answer shown, selection 0 and an empty passText.
TEST_F(TextSelectionTest, RestartsOnR)
{
    PressWhenWaiting({"r"});

    EXPECT_EQ(RunScreenAt(20, TextSelectionDialog), TrainerScreen::RestartTrainer);

    ExpectPrompt("");
    EXPECT_EQ(state().selection, 0);
    EXPECT_EQ(state().passText, "");
}

// ---- the option and speed dialogs ------------------------------------------------

enum class Entry { Frequency, EchoMode, Speed };

// One row of the table: which entry is exercised, the keys, and the tone, echo mode and answer
// expected.
struct WorkedExample {
    Entry entry;
    std::vector<Text> keys;
    // Compared with toneHz for frequency rows and with wpm for speed rows; echo rows leave it at
    // 0.
    double setting;    // toneHz or wpm
    Text echoMode;
    Text answer;
};

// Builds the answer text the number fields are expected to show.
Text NumberAnswer(int number, const Text& unit)
{
    return JoinText(FormatNumber(number), " ") + unit;
}

// One single-byte key per byte, so "440" becomes "4", "4", "0".
std::vector<Text> Keys(const Text& bytes)
{
    std::vector<Text> keys;
    for (char byte : bytes) {
        keys.emplace_back(1, byte);
    }
    return keys;
}

// The options dialog runs from row 30, the speed dialog from row 40.
class WorkedExampleTest : public ScreenTest, public ::testing::WithParamInterface<WorkedExample> {
protected:
    void Press(const std::vector<Text>& keys)
    {
        for (const Text& key : keys) {
            machine().KeyWhenWaiting(key);
        }
    }
};

TEST_P(WorkedExampleTest, SetsTheSettingAndShowsItsAnswer)
{
    const WorkedExample& example = GetParam();
    // Each entry is reached the way the user reaches it. The frequency comes first in the options
    // dialog, so echo rows press three Enters to take the default tone before their own key.
    switch (example.entry) {
    case Entry::Frequency:
        Press(example.keys);
        Press({kEnter});
        ASSERT_TRUE(RunDialogAt(30, OptionsDialog));
        EXPECT_EQ(state().toneHz, example.setting);
        // The frequency prompt on row 32 takes 65 bytes, so the answer starts at column 66.
        ExpectPieces(32, 66, {{kLightCyan, example.answer}});
        ExpectBlankFrom(32, 66 + static_cast<int>(example.answer.size()));
        break;
    case Entry::EchoMode:
        Press(Keys("\r\r\r"));
        Press(example.keys);
        ASSERT_TRUE(RunDialogAt(30, OptionsDialog));
        EXPECT_EQ(state().echoMode, example.echoMode);
        // The echo prompt on row 34 takes 58 bytes, so the answer starts at column 59.
        ExpectPieces(34, 59, {{kLightCyan, example.answer}});
        ExpectBlankFrom(34, 59 + static_cast<int>(example.answer.size()));
        break;
    case Entry::Speed:
        Press(example.keys);
        ASSERT_TRUE(RunDialogAt(40, SpeedDialog));
        EXPECT_EQ(state().wpm, example.setting);
        // dashTicks must be 65.7492 / wpm exactly; at 12 WPM that is 5.4791.
        EXPECT_DOUBLE_EQ(state().dashTicks, 65.7492 / example.setting);
        // The speed prompt on row 41 takes 43 bytes, so the answer starts at column 44.
        ExpectPieces(41, 44, {{kLightCyan, example.answer}});
        ExpectBlankFrom(41, 44 + static_cast<int>(example.answer.size()));
        break;
    }
}

// The table shows "9e2" taken as 900, while out-of-range values such as 439, "1e2" (100), "1e3"
// and "9e9", and malformed input, keep 800. Speeds outside 4 to 60, "03", ".5" and an early Enter
// give 10, and " 9" and "4e" are accepted.
const WorkedExample kWorkedExamples[] = {
    {Entry::Frequency, Keys("440"), 440, "", NumberAnswer(440, " Hz")},
    {Entry::Frequency, Keys("999"), 999, "", NumberAnswer(999, " Hz")},
    {Entry::Frequency, Keys("800"), 800, "", NumberAnswer(800, " Hz")},
    {Entry::Frequency, Keys("\r\r\r"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("5\r\r"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("99\r"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("439"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("1e2"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("9e2"), 900, "", NumberAnswer(900, " Hz")},
    {Entry::Frequency, Keys("0x7"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("44\b"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("-50"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("9e9"), 800, "", "800 Hz"},
    {Entry::Frequency, Keys("1e3"), 800, "", "800 Hz"},
    {Entry::EchoMode, Keys("b"), 0, "B", " BETU nyomtatas"},
    {Entry::EchoMode, Keys("B"), 0, "B", " BETU nyomtatas"},
    {Entry::EchoMode, Keys("\r"), 0, "J", " JELKEP nyomtatas"},
    {Entry::EchoMode, Keys("j"), 0, "J", " JELKEP nyomtatas"},
    {Entry::EchoMode, {kDownArrow}, 0, "J", " JELKEP nyomtatas"},
    {Entry::Speed, Keys("12"), 12, "", NumberAnswer(12, " WPM")},
    {Entry::Speed, Keys("5\r"), 5, "", NumberAnswer(5, " WPM")},
    {Entry::Speed, Keys("04"), 4, "", NumberAnswer(4, " WPM")},
    {Entry::Speed, Keys("60"), 60, "", NumberAnswer(60, " WPM")},
    {Entry::Speed, Keys("10"), 10, "", NumberAnswer(10, " WPM")},
    {Entry::Speed, Keys("61"), 10, "", "10 WPM"},
    {Entry::Speed, Keys("99"), 10, "", "10 WPM"},
    {Entry::Speed, Keys("3\r"), 10, "", "10 WPM"},
    {Entry::Speed, Keys("03"), 10, "", "10 WPM"},
    {Entry::Speed, Keys("\r8"), 10, "", "10 WPM"},
    {Entry::Speed, Keys(" 9"), 9, "", NumberAnswer(9, " WPM")},
    {Entry::Speed, Keys("4e"), 4, "", NumberAnswer(4, " WPM")},
    {Entry::Speed, Keys(".5"), 10, "", "10 WPM"},
};

INSTANTIATE_TEST_SUITE_P(Table, WorkedExampleTest, ::testing::ValuesIn(kWorkedExamples));

class DialogLayoutTest : public ScreenTest {};

// Four Enters, three for the frequency and one for the echo mode, replace the prepared 700 Hz and
// B with 800 Hz and J.
TEST_F(DialogLayoutTest, OptionsDialogLeavesItsRowsAndStartsFromTheDefaults)
{
    state().toneHz = 700;
    state().echoMode = "B";
    machine().TypeWhenWaiting("\r\r\r\r");

    ASSERT_TRUE(RunDialogAt(30, OptionsDialog));

    EXPECT_EQ(state().toneHz, 800);
    EXPECT_EQ(state().echoMode, "J");
    ExpectBlankRows(30, 31);
    ExpectRow(32, {{kGrey, "Hangfrekvencia "}, {kGreen, "3 x [ENTER]"}, {kGrey, " alapbeallitas 800 Hz -- "},
                   {kGreen, "[440-999]"}, {kGrey, " Hz: "}, {kLightCyan, "800 Hz"}});
    ExpectBlankRows(33, 33);
    ExpectRow(34, {{kGreen, "[ENTER]"}, {kGrey, " - kepernyon jelkep nyomtatas -- "}, {kGreen, "[B]"},
                   {kGrey, "etu nyomtatas: "}, {kLightCyan, " JELKEP nyomtatas"}});
    ExpectBlankRows(35, 55);
    // Rows 35 to 55 stay blank, yet the cursor is left at row 37.
    ExpectCursor(37, 1);
}

TEST_F(DialogLayoutTest, SpeedDialogLeavesItsRowAndLightGrey)
{
    machine().TypeWhenWaiting("12");

    ASSERT_TRUE(RunDialogAt(40, SpeedDialog));

    ExpectBlankRows(40, 40);
    // Two digits finish the entry without Enter, and the answer reads " 12  WPM".
    ExpectRow(41, {{kGrey, "Adas sebessege WPM (PARIS) "}, {kGreen, "04-15 "}, {kGrey, "(max "}, {kGreen, "60"},
                   {kGrey, "): "}, {kLightCyan, " 12  WPM"}});
    ExpectBlankRows(42, 55);
    ExpectCursor(42, 1);
    EXPECT_EQ(layer().grid.Foreground(), kGrey);
    // The word gap is four thirds of the dash, 65.7492 / 12 * 4 / 3, about 7.3055 ticks at 12 WPM.
    EXPECT_DOUBLE_EQ(state().wordGapTicks, 65.7492 / 12 * 4 / 3);
}

TEST_F(DialogLayoutTest, AKeyTypedAheadIsTheFirstKeyOfTheEntry)
{
    // A key queued at time 0, before the dialog starts, must count as the first digit, so "1" then
    // "5" gives 15 WPM.
    machine().KeyAt(0, "1");
    machine().KeyWhenWaiting("5");

    ASSERT_TRUE(RunDialogAt(40, SpeedDialog));

    EXPECT_EQ(state().wpm, 15);
}

// ---- the post-send menu --------------------------------------------------------

class PostSendMenuTest : public ScreenTest {
protected:
    // A text pass at 12 WPM is prepared, and passText is set apart from both texts, so a case can
    // tell whether a choice copied a text or left it alone.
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
        Run([&] {
            StandAt(20);
            // --visits > 0 makes RunVisits(1) run exactly one visit, and RunVisits(2) at most two;
            // the loop also stops once the menu names any other screen.
            do {
                next = PostSendMenu(state());
            } while (next == TrainerScreen::PostSendMenu && --visits > 0);
        });
        return next;
    }

    // The pieces up to the label add up to 103 bytes, so the label starts at column 104.
    void ExpectMenuRow(int row, const Text& label)
    {
        ExpectPieces(row, 1,
                     {{kGreen, Blanks(16) + "[ENTER] "}, {kGrey, " Ismetel  -- "}, {kGreen, "[T]"},
                      {kGrey, "ext_txt   "}, {kGreen, "[B]"}, {kGrey, "eacon_txt   "}, {kGreen, "[W]"},
                      {kGrey, "PM   "}, {kGreen, "[O]"}, {kGrey, "pciok   "}, {kGreen, "[R]"},
                      {kGrey, "eset   "}, {kGreen, "[K]"}, {kGrey, "ilep: "}, {kLightCyan, label}});
        ExpectBlankFrom(row, 104 + static_cast<int>(label.size()));
    }

    // The status screen writes its STATUSZ row on row 7.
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

TEST_P(PostSendChoiceTest, StartsAPass)
{
    state().selection = GetParam().selectionBefore;
    // The trailing "x" is there for the wait that follows T or B; Enter does not read it.
    PressWhenWaiting({GetParam().key, "x"});

    EXPECT_EQ(RunVisits(1), TrainerScreen::SendPass);

    ExpectBlankRows(20, 20);
    ExpectMenuRow(21, GetParam().label);
    ExpectCursor(22, 1);
    EXPECT_EQ(state().selection, GetParam().selection);
    EXPECT_EQ(state().passText, GetParam().passText);
    EXPECT_EQ(KeysWaiting(), GetParam().keysLeftWaiting);
}

// Enter repeats the last selection and keeps passText; T and B copy their text and leave one key
// waiting.
INSTANTIATE_TEST_SUITE_P(Keys, PostSendChoiceTest,
                         ::testing::Values(MenuSendCase{kEnter, 1, "TEXT_txt", 1, "sent before", 0},
                                           MenuSendCase{kEnter, 2, "BEACON_txt", 2, "sent before", 0},
                                           MenuSendCase{"T", 2, "TEXT_txt", 1, "PARIS", 1},
                                           MenuSendCase{"t", 2, "TEXT_txt", 1, "PARIS", 1},
                                           MenuSendCase{"B", 1, "BEACON_txt", 2, "VVV", 1},
                                           MenuSendCase{"b", 1, "BEACON_txt", 2, "VVV", 1}));

TEST_F(PostSendMenuTest, RestartsOnR)
{
    // R names RestartTrainer with an empty label, and the cursor stays just after the menu prompt
    // at column 104.
    PressWhenWaiting({"r"});

    EXPECT_EQ(RunVisits(1), TrainerScreen::RestartTrainer);

    ExpectMenuRow(21, "");
    ExpectCursor(21, 104);
}

TEST_F(PostSendMenuTest, TheKeyWaitingOnEntryIsDropped)
{
    // The key already queued on entry is "k", which would otherwise quit; the menu must drop it
    // and take "t".
    machine().KeyAt(0, "k");
    PressWhenWaiting({"t", "x"});

    EXPECT_EQ(RunVisits(1), TrainerScreen::SendPass);

    ExpectMenuRow(21, "TEXT_txt");
}

TEST_F(PostSendMenuTest, QuitClearsTheScreenAndEndsWithTheShortSignOff)
{
    PressWhenWaiting({"K"});

    // K ends the program with exit code 0 after clearing the screen.
    EXPECT_EQ(Run([&] {
                  StandAt(20);
                  PostSendMenu(state());
              }),
              0);

    ExpectBlankRows(1, 19);
    EXPECT_EQ(RowStart(20, 54), Blanks(54));
    // The 18-byte sign-off starts at column 55, so the row is blank from column 73.
    ExpectPieces(20, 55, {{kLightCyan, "73! de QX7RV sk .."}});
    ExpectBlankFrom(20, 73);
    ExpectBlankRows(21, 55);
    ASSERT_FALSE(machine().Tones().empty());
    EXPECT_EQ(machine().Tones().back().frequency, 0);
    // The short sign-off ends with a silent tone of two thirds of a tick, followed by 1500 to 2000
    // ms of simulated time.
    EXPECT_EQ(machine().Tones().back().ticks, 0.6666666666666666);
    EXPECT_GE(machine().NowMs() - machine().Tones().back().atMs, 1500);
    EXPECT_LT(machine().NowMs() - machine().Tones().back().atMs, 2000);
}

// Each parameter is a key with no menu choice, which is expected to show the status screen and
// return to the menu.
class StatusKeyTest : public PostSendMenuTest, public ::testing::WithParamInterface<Text> {};

TEST_P(StatusKeyTest, ShowsTheStatusScreenAndComesBack)
{
    PressWhenWaiting({GetParam()});

    EXPECT_EQ(RunVisits(1), TrainerScreen::PostSendMenu);

    ExpectBlankRows(1, 1);
    ExpectRow(2, {{kLightRed, Blanks(30) + "Kopzenit - Oktato - Beacon program v1.01/2015 by QX7RV"}});
    // This header's rule is 69 dashes, one fewer than the 70 on the main screen.
    ExpectRow(3, {{kYellow, Blanks(22) + Text(69, '-')}});
    ExpectRow(4, {{kCyan, Blanks(38) + "*** Esc - Kilepes az adas hurokbol ***"}});
    ExpectBlankRows(5, 6);
    // The status row shows the mode key, the selected text's letter, the echo mode, the speed, the
    // tone and the beacon period.
    ExpectRow(7, {{kGrey, Blanks(19)}, {kMagenta, "STATUSZ:"}, {kGrey, "    Mode: "}, {kLightCyan, "T"},
                  {kGrey, "  Text: "}, {kLightCyan, "T"}, {kGrey, "  Screen: "}, {kLightCyan, "J"},
                  {kGrey, "  WPM="}, {kLightCyan, " 12 "}, {kGrey, "  f="}, {kLightCyan, " 800 Hz"},
                  {kGrey, "  Bc ido="}, {kLightCyan, " 5 sec"}});
    ExpectBlankRows(8, 55);
    ExpectCursor(10, 1);
    // The selection's letter is stored in sourceLetter, and passText is left as it was.
    EXPECT_EQ(state().sourceLetter, "T");
    EXPECT_EQ(state().passText, "sent before");
}

INSTANTIATE_TEST_SUITE_P(Keys, StatusKeyTest, ::testing::Values(kEsc, Text("5"), Text(" "), kDownArrow));

TEST_F(PostSendMenuTest, StatusRowShowsTheBeaconTextAndTheLastPeriod)
{
    state().modeKey = "B";
    state().selection = 2;
    state().beaconSeconds = 720;
    PressWhenWaiting({kEsc});

    RunVisits(1);

    EXPECT_EQ(state().sourceLetter, "B");
    // substr(19, 20) covers columns 20 to 39; with selection 2 the text letter is B.
    EXPECT_EQ(StatusRowText().substr(19, 20), "STATUSZ:    Mode: B ");
    EXPECT_EQ(StatusRowText().substr(39, 8), " Text: B");
    // From column 80 the period takes 17 bytes and 24 blanks, filling the row to column 120.
    EXPECT_EQ(StatusRowText().substr(79), "  Bc ido= 720 sec" + Blanks(24));
}

TEST_F(PostSendMenuTest, SpeedChoiceLeavesItsRowsAndTheStatusShowsTheDefault)
{
    // "w" opens the speed entry; 99 is above 60, so the default 10 is taken, and Esc on the next
    // visit shows the status.
    PressWhenWaiting({"w", "9", "9", kEsc});
    Text speedRow;
    int secondMenuRow = 0;
    machine().OnSleep([&](Layer& layer, Waiting) {
        // The first wait with the cursor at column 104 below row 21 is the second menu prompt; row
        // 24 is copied then, before the status screen clears it.
        if (secondMenuRow == 0 && layer.grid.CursorColumn() == 104 && layer.grid.CursorRow() > 21) {
            secondMenuRow = layer.grid.CursorRow();
            speedRow = RowText(24);
        }
    });

    EXPECT_EQ(RunVisits(2), TrainerScreen::PostSendMenu);

    // The second menu prompt is expected on row 28, and the speed row shows 10 WPM.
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
        // All nine keys are queued at time 0, so each read and each drop takes the next one in
        // order.
        machine().KeyAt(0, key);
    }
    PressWhenWaiting({"q"});

    EXPECT_EQ(RunVisits(2), TrainerScreen::SendPass);

    // The first menu stays on row 21, the options rows follow on 24 and 26, and the second menu is
    // drawn on row 30 and chooses T.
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

TEST_F(PostSendMenuTest, StatusAfterOptionsWithThreeEntersShowsTheDefaultTone)
{
    state().toneHz = 700;
    // The three Enters take the default frequency over the prepared 700 Hz, "b" sets letter echo,
    // and Esc on the second visit shows the status.
    PressWhenWaiting({"O", kEnter, kEnter, kEnter, "b", kEsc});

    EXPECT_EQ(RunVisits(2), TrainerScreen::PostSendMenu);

    EXPECT_EQ(StatusRowText().substr(47, 12), "  Screen: B ");
    // The status reflects the options just chosen: Screen B and f= 800 Hz.
    EXPECT_EQ(StatusRowText().substr(70, 13), "f= 800 Hz  Bc");
}

}  // namespace
