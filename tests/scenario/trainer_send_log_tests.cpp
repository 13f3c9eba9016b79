// The send log: the bytes of a pass's block, its interruption block and a
// log that cannot be opened.
#include <string>

#include "send_pass.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;

// Rule line of 111 characters that frames both the header and the footer of every log block.
const Text kEquals(111, '=');
const Text kExampleText = "J\xF3 \xE9jt!\r\n73 #*";

const Text kStarRun = " ** ** ** ** ** ** **  ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **";

// The example's local clock (14:03:22) after that many simulated ms.
Text ClockAfter(std::int64_t ms)
{
    // Integer division drops the sub-second part and the hours wrap at 24; for example, 3500 ms
    // gives 50602 + 3 = 50605 seconds, which is 14:03:25.
    const int seconds = static_cast<int>(14 * 3600 + 3 * 60 + 22 + ms / 1000);
    // Only produces correct digits for values 0 to 99, which holds for every hour, minute and
    // second reaching it.
    auto twoDigits = [](int value) { return Text(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10); };
    return twoDigits(seconds / 3600 % 24) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

Text Header(const Text& time, const Text& settings)
{
    return "\r\nKopzenit - Oktat\xF3 - Beacon program v1.01/2015 by QX7RV\r\n" + kEquals + "\r\n\r\nOpened at " +
           time + " on 05-17-2015 -- " + settings + "\r\n\r\n";
}

const Text kExampleSettings = "Mode:T Text:T Screen:J WPM= 12   f= 800 Hz  Bc id\xF5= 5 sec";
const Text k60WpmSettings = "Mode:T Text:T Screen:J WPM= 60   f= 800 Hz  Bc id\xF5= 5 sec";

// The closing block that a pass writes when it finishes normally; an interrupted pass writes the
// interruption block instead.
Text Footer(const Text& time)
{
    return "\r\n\r\nClosed at " + time + " on 05-17-2015" + kStarRun + "\r\n" + kEquals + "\r\n\r\n";
}

// Each SendText call prepares a fresh text pass and runs SendPass once, so repeated calls append
// further blocks to the same log.
class SendLogTest : public TrainerFixture {
protected:
    void SendText(const Text& text, float wpm = 12)
    {
        PrepareTextPass(text, wpm);
        RunScreen(SendPass);
    }
};

TEST_F(SendLogTest, WorkedExampleWritesTwelveLines)
{
    SendText(kExampleText);
    // Taken after the pass, so the footer shows the simulated time at which the pass ended rather
    // than when it began.
    const Text closed = ClockAfter(machine().NowMs());
    EXPECT_EQ(LogBytes(), Header("14:03:22", kExampleSettings) + "J\xD3 \xC9JT[SN]\r\n73 [SK]" + Footer(closed));
}

TEST_F(SendLogTest, WorkedExampleStoppedAfterTheEchoOfTheThree)
{
    // Checks: 1 before the log, three per keyed character, one each for the LF.
    machine().KeyBeforeKeyCheck(31, "\x1b");
    SendText(kExampleText);
    EXPECT_EQ(LogBytes(), Header("14:03:22", kExampleSettings) +
                              "J\xD3 \xC9JT[SN]\r\n73\r\n\r\n**  Megszakitva  **\r\n\r\n");
    // Exactly 31 checks show that the pass made no further key checks once Esc was seen.
    EXPECT_EQ(machine().KeyChecks(), 31);
}

// Esc at the second key check gives an empty body but still a regular footer, and no simulated
// second passes, so both times read 14:03:22.
TEST_F(SendLogTest, SettingsOfTheBeaconModeAndTheOtherText)
{
    PrepareBeaconPass("", 60, 720);
    state().selection = 2;
    state().echoMode = "B";
    state().toneHz = 440;
    machine().KeyBeforeKeyCheck(2, "\x1b");
    RunScreen(SendPass);
    EXPECT_EQ(LogBytes(), Header("14:03:22", "Mode:B Text:B Screen:B WPM= 60   f= 440 Hz  Bc id\xF5= 720 sec") +
                              Footer("14:03:22"));
    // Selection 2 also sets the source letter that the settings line reports as Text:B.
    EXPECT_EQ(state().sourceLetter, "B");
}

struct BodyCase {
    const char* name;
    Text text;
    Text body;   // what stands between the header and the footer
};

class SendLogBody : public SendLogTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(SendLogBody, WritesTheLogFormsOfTheKeyedCharacters)
{
    SendText(GetParam().text, 60);
    const Text log = LogBytes();
    const Text header = Header("14:03:22", k60WpmSettings);
    // rfind takes the last footer start, so the body is everything between the header and that
    // footer.
    const std::size_t footer = log.rfind("\r\n\r\nClosed at ");
    // ASSERT stops the test before substr could run with a bad offset if the header or footer is
    // missing.
    ASSERT_EQ(log.substr(0, header.size()), header);
    ASSERT_NE(footer, Text::npos);
    EXPECT_EQ(log.substr(header.size(), footer - header.size()), GetParam().body);
}

// Characters with no log form vanish, letters become capitals, and only a carriage return produces
// a CRLF, so a bare LF adds nothing.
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
    // The second header must show the clock at the moment the second pass starts, not the first
    // pass's time.
    const std::int64_t secondStart = machine().NowMs();
    SendText("T", 60);
    // The first block stays byte for byte, and the second is appended directly after it.
    EXPECT_EQ(LogBytes(), first + Header(ClockAfter(secondStart), k60WpmSettings) + "T" +
                              Footer(ClockAfter(machine().NowMs())));
}

TEST_F(SendLogTest, ALogThatCannotBeOpenedReportsTheOpenAndEveryLaterStep)
{
    // A directory under the log's name makes opening the log fail while the pass itself still
    // runs.
    std::filesystem::create_directory(folder() / "dodadorur.log");
    SendText("AB", 60);
    const std::vector<ErrorBoxRecord>& boxes = machine().ErrorBoxes();
    // the open, then six header lines, two characters and five footer lines
    ASSERT_EQ(boxes.size(), 14u);
    EXPECT_NE(boxes[0].code, 52);
    for (std::size_t step = 1; step < boxes.size(); ++step) {
        EXPECT_EQ(boxes[step].code, 52) << "step " << step;
        EXPECT_EQ(boxes[step].message, "Bad file name or number");
    }
    // sound and echo go on as usual
    EXPECT_EQ(Pieces().size(), 4u + 8u + 1u);
    EXPECT_EQ(RowStart(2, 3), "\xAF\xAF ");
}

// After the directory is removed, the next pass opens the log successfully, adds no error reports,
// and writes its block from the first byte.
TEST_F(SendLogTest, TheNextPassTriesToOpenTheLogAgain)
{
    std::filesystem::create_directory(folder() / "dodadorur.log");
    SendText("E", 60);
    std::filesystem::remove(folder() / "dodadorur.log");
    const std::size_t reports = machine().ErrorBoxes().size();
    SendText("E", 60);
    EXPECT_EQ(machine().ErrorBoxes().size(), reports);
    EXPECT_EQ(LogBytes().substr(0, 2), "\r\n");
    EXPECT_NE(LogBytes().find("\r\n\r\nE\r\n\r\nClosed at "), Text::npos);
}

}  // namespace
