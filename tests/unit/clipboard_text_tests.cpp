/*
 * Checks clipboard text in both directions: desktop UTF-8 becomes code page 1250 with CRLF line
 * ends, and such text comes back as UTF-8 with LF ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "clipboard_text.h"

namespace {

struct FromDesktopCase {
    std::string utf8;
    std::string expected;
};

class ClipboardFromDesktop : public testing::TestWithParam<FromDesktopCase> {};

TEST_P(ClipboardFromDesktop, GivesCodePage1250WithCrLfLineEnds)
{
    EXPECT_EQ(ClipboardTextFromDesktop(GetParam().utf8), GetParam().expected);
}

// Every lone CR or lone LF becomes CRLF while an existing CRLF stays, so "\r\r\n" gives two line
// ends; text after an embedded NUL is dropped.
INSTANTIATE_TEST_SUITE_P(
    LineEndsAndCharacters, ClipboardFromDesktop,
    testing::Values(FromDesktopCase{"", ""},
                    FromDesktopCase{"one\ntwo\n", "one\r\ntwo\r\n"},
                    FromDesktopCase{"one\r\ntwo", "one\r\ntwo"},
                    FromDesktopCase{"one\rtwo", "one\r\ntwo"},
                    FromDesktopCase{"a\n\nb\r\r\nc", "a\r\n\r\nb\r\n\r\nc"},
                    FromDesktopCase{"\u0151r\u00FCl\u0151", "\xF5r\xFCl\xF5"},
                    FromDesktopCase{"\u201Cq\u201D", "\x93q\x94"},
                    FromDesktopCase{std::string("cut\0here", 8), "cut"}));

// Only CRLF pairs turn into LF on the way back; a lone CR stays as it is.
TEST(ClipboardToDesktop, GivesUtf8WithLfLineEnds)
{
    EXPECT_EQ(ClipboardTextToDesktop("one\r\ntwo\r\n"), "one\ntwo\n");
    EXPECT_EQ(ClipboardTextToDesktop("\xDC\x7A\r\n\xF5"), "\u00DCz\n\u0151");
    EXPECT_EQ(ClipboardTextToDesktop("lone\rcr"), "lone\rcr");
}

}  // namespace
