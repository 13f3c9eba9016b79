/*
 * Checks LineEditor, which takes key strings one at a time into a text or integer entry. It keeps
 * the visible entry and returns a Change per key, the bytes added and the count erased, for the
 * echo to draw. Enter marks it Finished. TextValue and IntegerValue read the result. KeysOf and
 * Typed turn a test string into keys and feed them in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_editor.h"

namespace {

// Keys as one byte each, except "\0" followed by a scan code, which stands
// for one extended key.
std::vector<std::string> KeysOf(const std::string& typed)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // A NUL with a following byte is one extended key, so "a\0Kb" gives the keys "a", "\0K"
        // and "b". A final lone NUL stays a one-byte key.
        if (typed[i] == '\0' && i + 1 < typed.size()) {
            keys.push_back(typed.substr(i, 2));
            ++i;
        } else {
            keys.push_back(typed.substr(i, 1));
        }
    }
    return keys;
}

LineEditor Typed(EntryTarget target, const std::string& typed)
{
    LineEditor editor(target);
    for (const std::string& key : KeysOf(typed)) {
        editor.Key(key);
    }
    return editor;
}

}  // namespace

TEST(LineEditorTest, TextEntriesKeyByKey)
{
    using namespace std::string_literals;
    struct Case {
        std::string typed;
        std::string entry;
        std::string value;
    };
    // A tab pads to the next multiple of 8 ("a" plus 7 spaces; 8 digits plus 8 spaces). A comma is
    // dropped unless the entry began with a quote. A closing quote ends the entry and later keys
    // are ignored. The value drops the quotes. A quote elsewhere is an ordinary byte. ESC, Ctrl-A
    // and bytes above 127 are kept. Other control bytes and extended keys are dropped.
    const Case cases[] = {
        {"hello", "hello", "hello"},
        {"  two  ", "  two  ", "  two  "},
        {"abc\bd", "abd", "abd"},
        {"\b\bx", "x", "x"},
        {"a\tb", "a       b", "a       b"},
        {"12345678\t", "12345678        ", "12345678        "},
        {"a,b", "ab", "ab"},
        {"\"a,b\"", "\"a,b\"", "a,b"},
        {"\"a,b\"cd", "\"a,b\"", "a,b"},
        {"\"a,b", "\"a,b", "a,b"},
        {"\"", "\"", ""},
        {"\"\"", "\"\"", ""},
        {"x\"y", "x\"y", "x\"y"},
        {"\x1b\x01z", "\x1b\x01z", "\x1b\x01z"},
        {"a\x07\n\x0b\x0c\x1c\x1d\x1e\x1f" "b", "ab", "ab"},
        {"a\0Kb"s, "ab", "ab"},
        {"\xE1\xE9\xF5", "\xE1\xE9\xF5", "\xE1\xE9\xF5"},
    };
    for (const Case& c : cases) {
        const LineEditor editor = Typed(EntryTarget::Text, c.typed);
        EXPECT_EQ(editor.Entry(), c.entry) << c.typed;
        EXPECT_EQ(editor.TextValue(), c.value) << c.typed;
    }
}

TEST(LineEditorTest, IntegerEntriesKeyByKey)
{
    struct Case {
        std::string typed;
        std::string entry;
        std::int16_t value;
    };
    // '-' is taken only first. A leading 0 refuses further digits. A digit that would leave the
    // 16-bit range is refused ("32768" stays "3276", while "-32768" fits). &H and &O read hex and
    // octal, with &HFFFF wrapping to -1. A fifth hex digit, an octal 8 and '&' after '-' are
    // refused. Spaces, points and tabs are dropped.
    const Case cases[] = {
        {"", "", 0},
        {"-", "-", 0},
        {"720", "720", 720},
        {"05", "0", 0},
        {"-05", "-0", 0},
        {"99999", "9999", 9999},
        {"32767", "32767", 32767},
        {"32768", "3276", 3276},
        {"-32768", "-32768", -32768},
        {"-32769", "-3276", -3276},
        {"1-2", "12", 12},
        {"--5", "-5", -5},
        {"1 2", "12", 12},
        {"1.5", "15", 15},
        {"a5", "5", 5},
        {"&h1F", "&h1F", 31},
        {"&HFFFF", "&HFFFF", -1},
        {"&H10000", "&H1000", 4096},
        {"&O17", "&O17", 15},
        {"&o18", "&o1", 1},
        {"&x", "&", 0},
        {"&H", "&H", 0},
        {"-&H1", "-1", -1},
        {"12\b3", "13", 13},
        {"5\t", "5", 5},
    };
    for (const Case& c : cases) {
        const LineEditor editor = Typed(EntryTarget::Integer, c.typed);
        EXPECT_EQ(editor.Entry(), c.entry) << c.typed;
        EXPECT_EQ(editor.IntegerValue(), c.value) << c.typed;
    }
}

TEST(LineEditorTest, EntryHoldsAtMost255Bytes)
{
    // The cap is 255 bytes. A tab at column 251 would pad 6 spaces to 256, so it is cut to 5.
    const LineEditor editor = Typed(EntryTarget::Text, std::string(300, 'x'));
    EXPECT_EQ(editor.Entry().size(), 255u);
    const LineEditor tabbed = Typed(EntryTarget::Text, std::string(250, 'x') + "\t");
    EXPECT_EQ(tabbed.Entry(), std::string(250, 'x') + "     ");
}

TEST(LineEditorTest, EnterFinishesAndLaterKeysDoNothing)
{
    LineEditor editor(EntryTarget::Text);
    editor.Key("a");
    EXPECT_FALSE(editor.Finished());
    editor.Key("\r");
    EXPECT_TRUE(editor.Finished());
    editor.Key("b");
    EXPECT_EQ(editor.Entry(), "a");
}

TEST(LineEditorTest, ChangesTellTheEchoWhatToDraw)
{
    LineEditor editor(EntryTarget::Text);
    // The tab after "a" adds 7 spaces to draw. The refused comma adds nothing. A backspace on an
    // empty entry erases 0.
    EXPECT_EQ(editor.Key("a").added, "a");
    EXPECT_EQ(editor.Key("\t").added, "       ");
    EXPECT_EQ(editor.Key(",").added, "");
    const LineEditor::Change erased = editor.Key("\b");
    EXPECT_EQ(erased.erased, 1);
    EXPECT_EQ(erased.added, "");
    EXPECT_EQ(LineEditor(EntryTarget::Text).Key("\b").erased, 0);
}
