// The sending echo in both modes: cells, colours and line ends.
#include <vector>

#include "send_pass.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::kEsc;
using trainer_test::kYellow;
using trainer_test::kLightGrey;

// Pads a text with blanks to the 120 columns that RowText returns; resize also cuts anything
// longer than 120.
Text FullRow(Text text)
{
    text.resize(120, ' ');
    return text;
}

// One SendPass run in one echo mode, with the rows expected from row 2 down and where the cursor
// ends.
struct EchoCase {
    const char* name;
    const char* mode;
    Text text;
    std::vector<Text> rows;   // from row 2, the row after the pass's first line end
    int cursorRow;            // after the pass's closing line end
};

class EchoTest : public TrainerFixture, public ::testing::WithParamInterface<EchoCase> {};

// Each expected row is compared whole after padding, and only its non-blank cells are checked for
// yellow; after the pass the cursor must be at column 1 of cursorRow with the foreground back to
// light grey.
TEST_P(EchoTest, ShowsTheKeyedCharactersInYellow)
{
    const EchoCase& c = GetParam();
    PrepareTextPass(c.text, 60);
    state().echoMode = c.mode;
    RunScreen(SendPass);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const int row = 2 + static_cast<int>(i);
        EXPECT_EQ(RowText(row), FullRow(c.rows[i])) << "row " << row;
        // Columns are 1-based and the string is 0-based, hence column - 1.
        for (int column = 1; column <= static_cast<int>(c.rows[i].size()); ++column) {
            if (c.rows[i][column - 1] != ' ') {
                EXPECT_EQ(CellAt(row, column).foreground, kYellow) << row << "," << column;
            }
        }
    }
    EXPECT_EQ(layer().grid.CursorRow(), c.cursorRow);
    EXPECT_EQ(layer().grid.CursorColumn(), 1);
    EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
}

// Shared by the first two cases so both modes echo the same text; its CR LF moves the echo to the
// next row, and in letters mode '#' shows nothing while '*' and '!' show as bracketed tokens.
const Text kWorkedText = "J\xF3 \xE9jt!\r\n73 #*";

// The row-end cases: 116 columns plus "[SK]" is exactly 120 and fits, ending the row; 116 plus
// "[COM]" is 121 and 117 plus "[SN]" is 121, so those tokens start a new row, which also pushes
// the cursor one row lower.
INSTANTIATE_TEST_SUITE_P(
    Modes, EchoTest,
    ::testing::Values(
        EchoCase{"LettersMode", "B", kWorkedText, {"JO EJT[SN]", "73 [SK]", ""}, 5},
        EchoCase{"SignsMode", "J", kWorkedText, {"\xAF\xAF \xAF\xAF\xAF\xAF", "\xAF\xAF \xAF", ""}, 5},
        EchoCase{"AccentsDropped", "B", "\xED\xCD\xF3\xF6\xF5\xD5\xE1\xE9\xFA\xFC\xFB\xDB", {"IIOOOOAEUUUU"}, 4},
        EchoCase{"TokenIsOneSign", "J", "*\xA7!", {"\xAF\xAF\xAF"}, 4},
        EchoCase{"LastCharacterALineBreak", "B", "AB\r", {"AB", "", ""}, 5},
        EchoCase{"LastCharacterWithoutCode", "B", "AB#", {"AB", ""}, 3},
        EchoCase{"TokenThatDoesNotFitStartsANewRow", "B", Text(116, 'E') + "\xA7",
                 {Text(116, 'E'), "[COM]", ""}, 5},
        EchoCase{"TokenThatFitsEndsTheRow", "B", Text(116, 'E') + "*", {Text(116, 'E') + "[SK]", ""}, 4},
        EchoCase{"TokenOneColumnLaterStartsANewRow", "B", Text(117, 'E') + "!",
                 {Text(117, 'E'), "[SN]", ""}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc is injected at a chosen key check during a two-character pass.
class EchoEscTest : public TrainerFixture {};

TEST_F(EchoEscTest, EscBeforeTheEchoLeavesTheCharacterLoggedButNotShown)
{
    PrepareTextPass("EE", 60);
    // Esc before the second key check, which comes before the first echo: the row stays blank, but
    // the log still holds the E followed by the abort line.
    machine().KeyBeforeKeyCheck(2, kEsc);
    RunScreen(SendPass);
    EXPECT_EQ(RowText(2), FullRow(""));
    EXPECT_NE(LogBytes().find("\r\n\r\nE\r\n\r\n**  Megszakitva  **\r\n\r\n"), Text::npos);
    EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
    EXPECT_EQ(layer().grid.CursorRow(), 4);
}

TEST_F(EchoEscTest, EscAfterTheEchoLeavesTheCharacterShownAndTheColourYellow)
{
    PrepareTextPass("EE", 60);
    // One check later the echo has already been drawn, so the cell shows and the foreground is
    // left yellow rather than grey.
    machine().KeyBeforeKeyCheck(3, kEsc);
    RunScreen(SendPass);
    EXPECT_EQ(RowText(2), FullRow("\xAF"));
    EXPECT_NE(LogBytes().find("\r\n\r\nE\r\n\r\n**  Megszakitva  **\r\n\r\n"), Text::npos);
    EXPECT_EQ(layer().grid.Foreground(), kYellow);
    EXPECT_EQ(layer().grid.CursorRow(), 4);
}

// Whatever the echo mode, the stored pass keys keep the letters-mode form: the first byte becomes
// "A" and '*' becomes "[SK]".
TEST_F(EchoEscTest, TheEntryKeepsItsScreenFormInEitherMode)
{
    for (const char* mode : {"J", "B"}) {
        PrepareTextPass("\xE1*", 60);
        state().echoMode = mode;
        RunScreen(SendPass);
        EXPECT_EQ(state().passKeys[1], "A") << mode;
        EXPECT_EQ(state().passKeys[2], "[SK]") << mode;
    }
}

}  // namespace
