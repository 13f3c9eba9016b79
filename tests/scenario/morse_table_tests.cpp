// The Morse table and the folding of a pass's text into its keys.
#include <set>

#include "morse_table.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;

// The row's 1-based position, found by subtracting the table's start from the pointer FindMorseRow
// returns; 0 when no row is found, as for "[SK]" or the empty key.
int RowNumberOf(const Text& key)
{
    const MorseRow* row = FindMorseRow(key);
    return row == nullptr ? 0 : static_cast<int>(row - MorseTable().data()) + 1;
}

// A key count of 67 together with 67 distinct bytes shows that no byte is a key of two rows, so a
// lookup by key has one answer; codes may be empty, as for space and CR.
TEST(MorseTableShape, SixtyOneRowsHoldSixtySevenDistinctBytes)
{
    ASSERT_EQ(MorseTable().size(), 61u);
    std::set<char> keys;
    std::size_t keyCount = 0;
    for (const MorseRow& row : MorseTable()) {
        EXPECT_GE(row.keys.size(), 1u);
        EXPECT_LE(row.keys.size(), 3u);
        EXPECT_LE(row.code.size(), 8u);
        EXPECT_EQ(row.code.find_first_not_of(".-"), std::string_view::npos);
        keyCount += row.keys.size();
        keys.insert(row.keys.begin(), row.keys.end());
    }
    EXPECT_EQ(keyCount, 67u);
    EXPECT_EQ(keys.size(), 67u);
}

struct RowCase {
    const char* key;
    int row;
    const char* code;
};

class MorseRowLookup : public ::testing::TestWithParam<RowCase> {};

// The row is asserted first, so the code is read only through a pointer that was found.
TEST_P(MorseRowLookup, FindsTheRowAndItsCode)
{
    const RowCase& c = GetParam();
    ASSERT_EQ(RowNumberOf(c.key), c.row);
    if (c.row != 0) {
        EXPECT_EQ(FindMorseRow(c.key)->code, c.code);
    }
}

// Every key of the table with its row and code, and keys that have no row.
const RowCase kRowCases[] = {
    RowCase{"A", 1, ".-"}, RowCase{"B", 2, "-..."}, RowCase{"C", 3, "-.-."},
    RowCase{"D", 4, "-.."}, RowCase{"E", 5, "."}, RowCase{"F", 6, "..-."},
    RowCase{"G", 7, "--."}, RowCase{"H", 8, "...."}, RowCase{"I", 9, ".."},
    RowCase{"\xED", 9, ".."}, RowCase{"\xCD", 9, ".."}, RowCase{"J", 10, ".---"},
    RowCase{"K", 11, "-.-"}, RowCase{"L", 12, ".-.."}, RowCase{"M", 13, "--"},
    RowCase{"N", 14, "-."}, RowCase{"O", 15, "---"}, RowCase{"\xF3", 15, "---"},
    RowCase{"P", 16, ".--."}, RowCase{"Q", 17, "--.-"}, RowCase{"R", 18, ".-."},
    RowCase{"S", 19, "..."}, RowCase{"T", 20, "-"}, RowCase{"U", 21, "..-"},
    RowCase{"\xFA", 21, "..-"}, RowCase{"V", 22, "...-"}, RowCase{"W", 23, ".--"},
    RowCase{"X", 24, "-..-"}, RowCase{"Y", 25, "-.--"}, RowCase{"Z", 26, "--.."},
    RowCase{"1", 27, ".----"}, RowCase{"2", 28, "..---"}, RowCase{"3", 29, "...--"},
    RowCase{"4", 30, "....-"}, RowCase{"5", 31, "....."}, RowCase{"6", 32, "-...."},
    RowCase{"7", 33, "--..."}, RowCase{"8", 34, "---.."}, RowCase{"9", 35, "----."},
    RowCase{"0", 36, "-----"}, RowCase{" ", 37, ""}, RowCase{".", 38, ".-.-.-"},
    RowCase{",", 39, "--..--"}, RowCase{":", 40, "---..."}, RowCase{"?", 41, "..--.."},
    RowCase{"'", 42, ".----."}, RowCase{"-", 43, "-....-"}, RowCase{"/", 44, "-..-."},
    RowCase{"(", 45, "-.--."}, RowCase{")", 46, "-.--.-"}, RowCase{"\"", 47, ".-..-."},
    RowCase{"=", 48, "-...-"}, RowCase{"_", 49, "..--.-"}, RowCase{"%", 50, ".--.-.-."},
    RowCase{"\r", 51, ""}, RowCase{";", 52, "-.-.-."}, RowCase{"!", 53, "...-."},
    RowCase{"\xA7", 54, "-.-.-"}, RowCase{"+", 55, ".-.-."}, RowCase{"*", 56, "...-.-"},
    RowCase{"@", 57, ".--.-."}, RowCase{"\xE1", 58, ".--.-"}, RowCase{"\xE9", 59, "..-.."},
    RowCase{"\xF6", 60, "---."}, RowCase{"\xF5", 60, "---."}, RowCase{"\xFC", 61, "..--"},
    RowCase{"\xFB", 61, "..--"},
    // no row: LF, signs, small letters, other accents, tokens
    RowCase{"\n", 0, ""}, RowCase{"#", 0, ""}, RowCase{"&", 0, ""},
    RowCase{"$", 0, ""}, RowCase{"a", 0, ""}, RowCase{"\xE4", 0, ""},
    RowCase{"\xDF", 0, ""}, RowCase{"\xC1", 0, ""}, RowCase{"[SK]", 0, ""},
    RowCase{"", 0, ""},
};

// Uses every entry of kRowCases, including the keys that must have no row.
INSTANTIATE_TEST_SUITE_P(Rows, MorseRowLookup, ::testing::ValuesIn(kRowCases));

// Fold sets passText and passLength together, runs FoldToKeys, then requires each of entries 1 to
// passLength to be one byte and joins them.
class FoldToKeysTest : public TrainerFixture {
protected:
    // Folds the text and gives the keys of entries 1 to passLength.
    Text Fold(const Text& text)
    {
        state().passText = text;
        state().passLength = static_cast<int>(text.size());
        Run([&] { FoldToKeys(state()); });
        Text keys;
        for (int index = 1; index <= state().passLength; ++index) {
            EXPECT_EQ(state().passKeys[index].size(), 1u) << "entry " << index;
            keys += state().passKeys[index];
        }
        return keys;
    }
};

// After 18 bytes passIndex is 19, one past the last entry written.
TEST_F(FoldToKeysTest, FoldsLettersToTheKeysOfTheirRows)
{
    EXPECT_EQ(Fold("abc xyz"), "ABC XYZ");
    // the accented capitals become small letters, í becomes Í
    EXPECT_EQ(Fold("\xC1\xE1\xC9\xE9\xD3\xF3\xDA\xFA\xD5\xF5\xD6\xF6\xDB\xFB\xDC\xFC\xED\xCD"),
              "\xE1\xE1\xE9\xE9\xF3\xF3\xFA\xFA\xF5\xF5\xF6\xF6\xFB\xFB\xFC\xFC\xCD\xCD");
    EXPECT_EQ(state().passIndex, 19);
}

// Digits, signs, CR, LF, tab, brackets and the listed other bytes pass through unchanged; no
// bracketed tokens are formed here.
TEST_F(FoldToKeysTest, LeavesEveryOtherByteAsItIs)
{
    const Text others = "09.,\r\n\t#$&\xC4\xE4\xDF\xC8[]";
    EXPECT_EQ(Fold(others), others);
}

// Keys left by an earlier pass are discarded, leaving only entry 0, and no error box is raised.
TEST_F(FoldToKeysTest, EmptyTextStoresNothing)
{
    state().passKeys = {"", "X"};   // left by an earlier pass
    EXPECT_EQ(Fold(""), "");
    EXPECT_EQ(state().passKeys, std::vector<Text>(1));   // the unused entry 0 alone
    EXPECT_TRUE(machine().ErrorBoxes().empty());
}

// After a 1000-entry pass, a 2-byte pass leaves both size and capacity at 3, so the storage is
// shrunk to fit each pass.
TEST_F(FoldToKeysTest, EveryPassHoldsStorageForItsOwnKeysAlone)
{
    Fold(Text(1000, 'e'));
    EXPECT_EQ(Fold("ab"), "AB");
    EXPECT_EQ(state().passKeys.size(), 3u);
    EXPECT_EQ(state().passKeys.capacity(), 3u);
}

// Exactly kPassKeyCapacity bytes fit without an error; since entry 0 is unused, the last key sits
// at index kPassKeyCapacity.
TEST_F(FoldToKeysTest, TextOfTheFullCapacityIsStoredWhole)
{
    Text text(TrainerState::kPassKeyCapacity, 'e');
    text.back() = 'z';
    state().passText = text;
    state().passLength = TrainerState::kPassKeyCapacity;
    Run([&] { FoldToKeys(state()); });
    EXPECT_TRUE(machine().ErrorBoxes().empty());
    EXPECT_EQ(state().passLength, TrainerState::kPassKeyCapacity);
    EXPECT_EQ(state().passKeys[1], "E");
    EXPECT_EQ(state().passKeys[TrainerState::kPassKeyCapacity], "Z");
}

// One byte more raises error box 9 once, cuts passLength to the capacity and keeps the entries
// that fit: text index kPassKeyCapacity - 1, the 'y', becomes the last entry, and the extra 'z' is
// dropped.
TEST_F(FoldToKeysTest, ALongerTextReportsSubscriptOutOfRangeOnceAndKeepsWhatFits)
{
    Text text(TrainerState::kPassKeyCapacity + 1, 'z');
    text[TrainerState::kPassKeyCapacity - 1] = 'y';
    state().passText = text;
    state().passLength = static_cast<int>(text.size());
    Run([&] { FoldToKeys(state()); });
    ASSERT_EQ(machine().ErrorBoxes().size(), 1u);
    EXPECT_EQ(machine().ErrorBoxes()[0].code, 9);
    EXPECT_EQ(machine().ErrorBoxes()[0].message, "Subscript out of range");
    EXPECT_EQ(state().passLength, TrainerState::kPassKeyCapacity);
    EXPECT_EQ(state().passKeys[TrainerState::kPassKeyCapacity], "Y");
    EXPECT_EQ(state().passKeys.size(), TrainerState::kPassKeyCapacity + 1u);
}

// Declining the error box makes Run return a value, as it does in the tests where the program
// ends.
TEST_F(FoldToKeysTest, NoToTheCapacityErrorEndsTheProgram)
{
    machine().AnswerErrorBoxes({false});
    state().passText = Text(TrainerState::kPassKeyCapacity + 1, 'e');
    state().passLength = static_cast<int>(state().passText.size());
    EXPECT_TRUE(Run([&] { FoldToKeys(state()); }).has_value());
}

}  // namespace
