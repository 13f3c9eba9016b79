// The choice of the text to send, or a restart.
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace trainer_test {
namespace {

// Fixture whose send text and beacon text differ ("PARIS" and "VVV"), so each case can tell from
// passText which of the two texts was copied.
class TextSelectionTest : public ScreenTest {
protected:
    TextSelectionTest()
    {
        state().sendText = "PARIS";
        state().beaconText = "VVV";
    }

    void ExpectPrompt(const Text& answer)
    {
        ExpectPieces(21, 1,
                     {{kLightGrey, "Szoveg valasztas: "}, {kLightGreen, "[R]"}, {kLightGrey, "eset, "},
                      {kLightGreen, "[T]"}, {kLightGrey, "ext, "}, {kLightGreen, "[B]"}, {kLightGrey, "eacon) "},
                      {kLightCyan, answer}});
        // The prompt pieces take 18 + 3 + 6 + 3 + 5 + 3 + 7 = 45 bytes, so the answer starts at
        // column 46 and the row must be blank from 46 plus the answer's length onward.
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
    // Enter, Esc, "5" and the down arrow are expected to change nothing; the choice key follows
    // them, and the trailing "x" is expected to stay queued, as KeysWaiting() == 1 checks.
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

// R names RestartTrainer, shows no answer and leaves selection at 0 and passText empty.
TEST_F(TextSelectionTest, RestartsOnR)
{
    PressWhenWaiting({"r"});

    EXPECT_EQ(RunScreenAt(20, TextSelectionDialog), TrainerScreen::RestartTrainer);

    ExpectPrompt("");
    EXPECT_EQ(state().selection, 0);
    EXPECT_EQ(state().passText, "");
}

}  // namespace
}  // namespace trainer_test
