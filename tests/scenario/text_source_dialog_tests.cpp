// Where the text to send comes from: the clipboard, the editor copy or
// typing, and the notice when both texts are empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

// Every case starts in text mode (sendMode 1) unless it sets another mode itself.
class TextSourceTest : public ScreenTest {
protected:
    TextSourceTest() { state().sendMode = 1; }

    // The main menu leaves text mode at row 9, so the prompt stands on row 11.
    std::optional<TrainerScreen> RunDialog() { return RunScreenAt(9, TextSourceDialog); }

    void Type(const Text& bytes) { machine().TypeWhenWaiting(bytes); }

    void ExpectPromptWithAnswer(const Text& answer)
    {
        ExpectPieces(11, 1,
                     {{kLightGrey, "Leadando szoveg "}, {kLightGreen, "[V]"}, {kLightGrey, "agolaprol, "},
                      {kLightGreen, "[F]"}, {kLightGrey, "ajlbol masolva: "}, {kLightCyan, answer}});
        // The prompt pieces take 16 + 3 + 11 + 3 + 16 = 49 bytes, so the answer starts at column
        // 50.
        ExpectBlankFrom(11, 50 + static_cast<int>(answer.size()));
    }

    void ExpectTypedRow(int row, const Text& prompt, const Text& typed)
    {
        ExpectRow(row, {{kCyan, prompt}, {kBrown, typed}});
    }

    // Typed texts stand on rows 13 and 15 with a blank row between them; the cursor must end at
    // column 1 of row 16 with light grey in force.
    void ExpectTypingRows(const Text& typedText, const Text& typedBeacon)
    {
        ExpectBlankRows(12, 12);
        ExpectTypedRow(13, "Leadando szoveg beirasa: ", typedText);
        ExpectBlankRows(14, 14);
        ExpectTypedRow(15, "Beacon szoveg beirasa:   ", typedBeacon);
        ExpectBlankRows(16, 55);
        ExpectCursor(16, 1);
        EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
    }

    // When the send text came from the clipboard, only the beacon line is typed, on row 13, and
    // the cursor ends on row 14.
    void ExpectBeaconRowOnly(const Text& typedBeacon)
    {
        ExpectBlankRows(12, 12);
        ExpectTypedRow(13, "Beacon szoveg beirasa:   ", typedBeacon);
        ExpectBlankRows(14, 55);
        ExpectCursor(14, 1);
    }
};

// Maps a send mode to the screen the dialog must name next: text mode goes on to the speed, beacon
// mode to the beacon period.
struct ModeNext {
    int sendMode;
    TrainerScreen next;
};

class TextSourceModeTest : public TextSourceTest, public ::testing::WithParamInterface<ModeNext> {};

TEST_P(TextSourceModeTest, EnterTypesTheTextAndTheBeaconText)
{
    state().sendMode = GetParam().sendMode;
    // The first Enter answers the source prompt, which is shown as "NEM"; the two lines that
    // follow are the send text and the beacon text.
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
    // These keys come before the typed bytes, so they are answered first; afterwards the prompt
    // must still stand on row 11 with the same answer.
    PressWhenWaiting({"t", kEsc, "5", kDownArrow});
    Type("\rA\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("NEM");
    ExpectTypingRows("A", "");
}

TEST_F(TextSourceTest, AnEmptyClipboardLeadsToTyping)
{
    // An empty clipboard gives the notice answer, and the send text is then typed instead.
    machine().SetClipboard("");
    Type("vDE QX7RV\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("A VAGOLAP URES!");
    ExpectTypingRows("DE QX7RV", "");
    EXPECT_EQ(state().sendText, "DE QX7RV");
}

class ClipboardTextTest : public TextSourceTest, public ::testing::WithParamInterface<Text> {};

// Clipboard text is kept byte for byte, CRLFs and blanks included, and the clipboard must be
// waited on once with the Patient wait.
TEST_P(ClipboardTextTest, IsTakenAsItIsAndOnlyTheBeaconTextIsTyped)
{
    machine().SetClipboard(GetParam());
    Type("V\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("VAGOLAP_txt OK!");
    ExpectBeaconRowOnly("");
    EXPECT_EQ(state().sendText, GetParam());
    EXPECT_EQ(state().beaconText, "");
    EXPECT_EQ(machine().ClipboardWaits(), std::vector<ClipboardWait>{ClipboardWait::Patient});
}

// One multi-line text with CRLF endings and one text of blanks only.
INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTextTest,
                         ::testing::Values(Text("PARIS PARIS\r\nCQ DE QX7RV\r\n"), Text("   ")));

TEST_F(TextSourceTest, EditorCopyEndedByEscLeadsToTyping)
{
    // The clipboard is filled beforehand, so the later empty-clipboard answer shows that the
    // editor copy cleared it; Esc is queued before the first key check.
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

// The clipboard only shows the text on its third read, so the dialog has to keep polling it.
TEST_F(TextSourceTest, EditorCopyWaitsForTextOnTheClipboard)
{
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
    // A slow owner never holds up the Esc check.
    EXPECT_EQ(machine().ClipboardWaits(), std::vector<ClipboardWait>(3, ClipboardWait::BetweenKeyChecks));
}

TEST_F(TextSourceTest, EditorCopyDropsOneKeyPerTest)
{
    // One key is queued before each of the first four key checks; the fourth is Esc, and the
    // clipboard text only arrives at read 4, too late, so typing follows.
    for (const Text& key : {Text("a"), Text("b"), Text("c"), kEsc}) {
        machine().KeyBeforeKeyCheck(1, key);
    }
    machine().ClipboardAtRead(4, "too late");
    // "f" picks the editor copy; after the Esc, "\r" leaves the send text empty and "X\r" becomes
    // the beacon text.
    Type("f\rX\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    ExpectPromptWithAnswer("A VAGOLAP URES!");
    EXPECT_EQ(state().sendText, "");
    EXPECT_EQ(state().beaconText, "X");
    EXPECT_EQ(machine().KeyChecks(), 4);
}

TEST_F(TextSourceTest, BothTextsEmptyStartTheNoticeAndAskAgainInPlace)
{
    // Each round of three Enters answers the prompt and leaves both texts empty. The first two
    // rounds are expected to start the notice command and ask again in the same place; the third
    // types "HI".
    Type("\r\r\r");
    Type("\r\r\r");
    Type("\rHI\r\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(machine().Commands(), (std::vector<Text>{"start ./veda", "start ./veda"}));
    ExpectBlankRows(9, 10);
    ExpectPromptWithAnswer("NEM");
    ExpectTypingRows("HI", "");
}

// Measures how much simulated time passes between the first key wait on the source prompt (row 11)
// and the first key wait on the beacon row (row 13).
TEST_F(TextSourceTest, EditorCopyReadsTheClipboardFiveTimesASecond)
{
    std::int64_t sourceKeyWaitMs = -1;
    std::int64_t beaconKeyWaitMs = -1;
    machine().OnSleep([&](Layer& layer, Waiting why) {
        // Only waits for a key count; time waits are skipped.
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
    // Reads at 0, 200 and 400 ms put the gap at 400 ms or more, but under the 500 ms a further
    // read would add.
    EXPECT_GE(beaconKeyWaitMs - sourceKeyWaitMs, 400);
    EXPECT_LT(beaconKeyWaitMs - sourceKeyWaitMs, 500);
}

// A beacon text of blanks is not empty, so no notice command is started.
TEST_F(TextSourceTest, BlanksTypedAsTheBeaconTextAreEnough)
{
    Type("\r\r   \r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(state().sendText, "");
    EXPECT_EQ(state().beaconText, "   ");
    EXPECT_TRUE(machine().Commands().empty());
}

TEST_F(TextSourceTest, TypedTextsAreSingleLinesOfTheLineEditor)
{
    // The 300 x's are cut to 255. A leading quote lets the comma through, so the beacon text is
    // "A,B" without the quote.
    Type("\r" + Text(300, 'x') + "\r\"A,B\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(state().sendText, Text(255, 'x'));
    EXPECT_EQ(state().beaconText, "A,B");
}

// Without a leading quote the comma is dropped ("A,B" gives "AB"), and a quote on its own gives an
// empty text.
TEST_F(TextSourceTest, ACommaIsRefusedAndALoneQuoteIsEmpty)
{
    Type("\rA,B\r\"\r");

    EXPECT_EQ(RunDialog(), TrainerScreen::SpeedDialog);

    EXPECT_EQ(state().sendText, "AB");
    EXPECT_EQ(state().beaconText, "");
}

}  // namespace
}  // namespace trainer_test
