// The send log: the bytes of a pass's block, its interruption block and a
// log that cannot be opened.
#include <string>

#include "send_pass.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::ClockAfter;

// A rule of 111 equals signs that frames each block: it stands under the title line of the header
// and above the last blank lines of the footer.
const Text kEquals(111, '=');
const Text kExampleText = "J\xF3 \xE9jt!\r\n73 #*";

// The run of stars follows the closing time on the same line, before the rule; nothing breaks the
// line between them.
const Text kStarRun = " ** ** ** ** ** ** **  ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **";

// Six line ends, as counted: the leading blank line, the title, the rule, one blank line, then the
// opened line followed by a blank line. The failing-log test relies on this count of six for its
// header reports.
Text Header(const Text& time, const Text& settings)
{
    return "\r\nKopzenit - Oktat\xF3 - Beacon program v1.01/2015 by QX7RV\r\n" + kEquals + "\r\n\r\nOpened at " +
           time + " on 05-17-2015 -- " + settings + "\r\n\r\n";
}

// The settings line differs between the two constants only in the WPM field. That field is padded,
// so that 12 and 60 both leave three blanks before the tone field.
const Text kExampleSettings = "Mode:T Text:T Screen:J WPM= 12   f= 800 Hz  Bc id\xF5= 5 sec";
const Text k60WpmSettings = "Mode:T Text:T Screen:J WPM= 60   f= 800 Hz  Bc id\xF5= 5 sec";

// Five line ends: two before the closing line, one after the run of stars, and two after the rule.
// The failing-log test relies on these five footer reports.
Text Footer(const Text& time)
{
    return "\r\n\r\nClosed at " + time + " on 05-17-2015" + kStarRun + "\r\n" + kEquals + "\r\n\r\n";
}

class SendLogTest : public TrainerFixture {
protected:
    // Each call prepares a fresh text pass and runs the send screen to its end. Both calls use the
    // same log file in the test folder, so a second call appends a new block after the first one.
    void SendText(const Text& text, float wpm = 12)
    {
        PrepareTextPass(text, wpm);
        RunScreen(SendPass);
    }
};

TEST_F(SendLogTest, WorkedExampleWritesTwelveLines)
{
    SendText(kExampleText);
    // The closing time is read from the simulated clock once the pass has finished. The opening
    // time is the clock's starting reading, 14:03:22.
    const Text closed = ClockAfter(machine().NowMs());
    // The body is uppercased, and each accented letter becomes its capital. The exclamation mark
    // becomes [SN] and the star becomes [SK]. The hash leaves nothing, and CR LF stays one line
    // break.
    EXPECT_EQ(LogBytes(), Header("14:03:22", kExampleSettings) + "J\xD3 \xC9JT[SN]\r\n73 [SK]" + Footer(closed));
}

TEST_F(SendLogTest, WorkedExampleStoppedAfterTheEchoOfTheThree)
{
    // Checks: 1 before the log, three per keyed character, one each for the LF.
    machine().KeyBeforeKeyCheck(31, "\x1b");
    SendText(kExampleText);
    EXPECT_EQ(LogBytes(), Header("14:03:22", kExampleSettings) +
                              "J\xD3 \xC9JT[SN]\r\n73\r\n\r\n**  Megszakitva  **\r\n\r\n");
    // The count of 31 shows that the pass looked at the keys no more after the check that took the
    // Esc.
    EXPECT_EQ(machine().KeyChecks(), 31);
}

TEST_F(SendLogTest, SettingsOfTheBeaconModeAndTheOtherText)
{
    PrepareBeaconPass("", 60, 720);
    // Selection 2 shows up twice: as Text:B in the settings line and as the source letter B kept
    // in the state.
    state().selection = 2;
    state().echoMode = "B";
    state().toneHz = 440;
    // With an empty text, the second check comes before the second beacon pass writes its log. The
    // Esc therefore leaves only the first block, with its footer and no interruption lines.
    machine().KeyBeforeKeyCheck(2, "\x1b");
    RunScreen(SendPass);
    EXPECT_EQ(LogBytes(), Header("14:03:22", "Mode:B Text:B Screen:B WPM= 60   f= 440 Hz  Bc id\xF5= 720 sec") +
                              Footer("14:03:22"));
    EXPECT_EQ(state().sourceLetter, "B");
}

struct BodyCase {
    const char* name;
    Text text;
    // The name field only labels the instantiated test.
    Text body;   // what stands between the header and the footer
};

class SendLogBody : public SendLogTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(SendLogBody, WritesTheLogFormsOfTheKeyedCharacters)
{
    SendText(GetParam().text, 60);
    const Text log = LogBytes();
    const Text header = Header("14:03:22", k60WpmSettings);
    // The rfind finds the last closing line. The body is then everything between the header and
    // that line's leading blank-line pair.
    const std::size_t footer = log.rfind("\r\n\r\nClosed at ");
    ASSERT_EQ(log.substr(0, header.size()), header);
    ASSERT_NE(footer, Text::npos);
    EXPECT_EQ(log.substr(header.size(), footer - header.size()), GetParam().body);
}

// A lone LF leaves nothing, while each CR is written as CR LF. So "ab\ncd\r\nef" becomes
// "ABCD\r\nEF". A text of only unlogged bytes gives an empty body, just as an empty text does.
INSTANTIATE_TEST_SUITE_P(
    Texts, SendLogBody,
    ::testing::Values(BodyCase{"Empty", "", ""}, BodyCase{"NothingKnown", "#&$\n", ""},
                      BodyCase{"EndsWithALineBreak", "E\r", "E\r\n"},
                      BodyCase{"Tokens", "*![]#\xA7", "[SK][SN][COM]"},
                      BodyCase{"AccentsAsCapitals", "\xED\xCD\xE1\xC1\xE9\xF3\xF5\xF6\xFA\xFB\xFC\xDC",
                               "\xCD\xCD\xC1\xC1\xC9\xD3\xD5\xD6\xDA\xDB\xDC\xDC"},
                      BodyCase{"LinesBreakOnlyAtCarriageReturns", "ab\ncd\r\nef", "ABCD\r\nEF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendLogTest, EachPassAppendsItsOwnBlock)
{
    SendText("E", 60);
    const Text first = LogBytes();
    const std::int64_t secondStart = machine().NowMs();
    SendText("T", 60);
    // The second header's opening time is taken from the clock at the moment the second pass
    // began, not from the first pass's time.
    EXPECT_EQ(LogBytes(), first + Header(ClockAfter(secondStart), k60WpmSettings) + "T" +
                              Footer(ClockAfter(machine().NowMs())));
}

// A log that cannot be opened, and one on a full disk: every step of the
// pass that writes to it reports once, and the pass goes on between them.
struct FailingLogCase {
    const char* name;
    bool (*makeLog)(const std::filesystem::path& log);   // false: not on this machine
    // When true, one open report comes before the step reports, with a different code from theirs.
    bool openFails;
    // Each writing step of the pass raises this code and message once.
    int stepCode;
    const char* stepMessage;
};

class FailingLogTest : public SendLogTest, public ::testing::WithParamInterface<FailingLogCase> {};

TEST_P(FailingLogTest, ReportsEveryStepAndThePassGoesOn)
{
    const FailingLogCase& c = GetParam();
    if (!c.makeLog(folder() / "dodadorur.log")) {
        GTEST_SKIP() << "this machine cannot give the log's fault";
    }
    SendText("AB", 60);
    const std::vector<ErrorBoxRecord>& boxes = machine().ErrorBoxes();
    // The index of the first step report, past the open report if there is one.
    const std::size_t first = c.openFails ? 1 : 0;
    // six header lines, two characters and five footer lines
    ASSERT_EQ(boxes.size(), first + 13u);
    for (std::size_t step = first; step < boxes.size(); ++step) {
        EXPECT_EQ(boxes[step].code, c.stepCode) << "step " << step;
        EXPECT_EQ(boxes[step].message, c.stepMessage);
    }
    // sound and echo go on as usual, each character reporting after its tones
    const Text stepBox = "error box " + std::to_string(c.stepCode);
    std::vector<Text> calls;
    if (c.openFails) {
        EXPECT_NE(boxes[0].code, c.stepCode);
        calls.push_back("error box " + std::to_string(boxes[0].code));
    }
    // The six header writes all report before any sound. Then come the four tones for A, two
    // elements each with its rest, and A's report. Then come the eight tones for B and its report,
    // the end rest, and the five footer reports.
    calls.insert(calls.end(), 6, stepBox);
    calls.insert(calls.end(), 4, "tone");
    calls.push_back(stepBox);
    calls.insert(calls.end(), 8, "tone");
    calls.push_back(stepBox);
    calls.push_back("tone");
    calls.insert(calls.end(), 5, stepBox);
    EXPECT_EQ(machine().Calls(), calls);
    // The echo on row 2 still shows both characters, followed by a blank.
    EXPECT_EQ(RowStart(2, 3), "\xAF\xAF ");
}

INSTANTIATE_TEST_SUITE_P(
    Logs, FailingLogTest,
    ::testing::Values(
        FailingLogCase{"CannotBeOpened", [](const std::filesystem::path& log) { return std::filesystem::create_directory(log); },
                       true, 52, "Bad file name or number"},
        FailingLogCase{"OnAFullDisk",
                       [](const std::filesystem::path& log) {
                           // Without /dev/full the case is skipped through the GTEST_SKIP above.
                           // With it, the link lets the log open while every write fails.
                           if (!std::filesystem::exists("/dev/full")) {
                               return false;
                           }
                           std::filesystem::create_symlink("/dev/full", log);
                           return true;
                       },
                       false, 75, "Path/File access error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendLogTest, TheNextPassTriesToOpenTheLogAgain)
{
    // The first pass cannot open the log, because a directory stands at its path.
    std::filesystem::create_directory(folder() / "dodadorur.log");
    SendText("E", 60);
    std::filesystem::remove(folder() / "dodadorur.log");
    const std::size_t reports = machine().ErrorBoxes().size();
    SendText("E", 60);
    // The second pass opens the log anew and raises no report.
    EXPECT_EQ(machine().ErrorBoxes().size(), reports);
    // The log begins with the header's leading line end, so nothing from the failed pass reached
    // it.
    EXPECT_EQ(LogBytes().substr(0, 2), "\r\n");
    EXPECT_NE(LogBytes().find("\r\n\r\nE\r\n\r\nClosed at "), Text::npos);
}

// Closing the window ends the program where it stands: the log keeps what
// was written, and gets neither a footer nor an interruption block.
TEST_F(SendLogTest, ClosingTheWindowDuringAPassLeavesTheLogAtTheLastCharacter)
{
    const Text text = "PARISPARISPARISPARIS";
    PrepareTextPass(text, 12);
    // The window closes 3000 ms into a 20-character pass at 12 WPM, which is partway through its
    // text.
    machine().CloseAt(3000);
    EXPECT_EQ(Run([&] { SendPass(state()); }), 0);
    EXPECT_FALSE(layer().files.IsOpen(1));
    // The echo runs up to the first blank on row 2. Its length is the number of characters that
    // were sent.
    const Text echo = RowText(2).substr(0, RowText(2).find(' '));
    ASSERT_GT(echo.size(), 0u);
    ASSERT_LT(echo.size(), text.size());
    EXPECT_EQ(echo, Text(echo.size(), '\xAF'));
    // The log holds the header and exactly the sent characters, with neither a footer nor an
    // interruption block.
    EXPECT_EQ(LogBytes(), Header("14:03:22", kExampleSettings) + text.substr(0, echo.size()));
}

TEST_F(SendLogTest, ClosingTheWindowDuringTheBeaconWaitLeavesTheLastBlockWhole)
{
    PrepareBeaconPass("E", 60, 9);
    // With a 9-second period, the close at 5000 ms falls inside the first beacon wait.
    machine().CloseAt(5000);
    EXPECT_EQ(Run([&] { SendPass(state()); }), 0);
    EXPECT_EQ(machine().NowMs(), 5000);
    EXPECT_FALSE(layer().files.IsOpen(1));
    const Text log = LogBytes();
    const Text header = Header("14:03:22", "Mode:B Text:T Screen:J WPM= 60   f= 800 Hz  Bc id\xF5= 9 sec");
    const std::size_t closed = log.find("Closed at ");
    ASSERT_NE(closed, Text::npos);
    // The closing time is read from the log itself. The offset 10 skips the text "Closed at ", and
    // 8 bytes cover hh:mm:ss.
    EXPECT_EQ(log, header + "E" + Footer(log.substr(closed + 10, 8)));
}

}  // namespace
