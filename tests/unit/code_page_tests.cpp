#include <gtest/gtest.h>

#include <string>

#include "code_page.h"

namespace {

struct Conversion {
    std::string cp1250;
    std::string utf8;
};

class Cp1250RoundTrip : public testing::TestWithParam<Conversion> {};

TEST_P(Cp1250RoundTrip, ConvertsBothWays)
{
    EXPECT_EQ(Cp1250ToUtf8(GetParam().cp1250), GetParam().utf8);
    EXPECT_EQ(Utf8ToCp1250(GetParam().utf8), GetParam().cp1250);
}

INSTANTIATE_TEST_SUITE_P(
    HungarianAndSigns, Cp1250RoundTrip,
    testing::Values(Conversion{" VEDA\xDCZENET!", " VEDA\u00DCZENET!"},
                    Conversion{"\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB", "\u00E1\u00E9\u00ED\u00F3\u00F6\u0151\u00FA\u00FC\u0171"},
                    Conversion{"\xC1\xC9\xD5\xDB", "\u00C1\u00C9\u0150\u0170"},
                    Conversion{"\x80\xA7", "\u20AC\u00A7"},
                    Conversion{"plain\r\ntext", "plain\r\ntext"}));

TEST(Utf8ToCp1250, MissingCharactersBecomeTheirPlainFormOrAQuestionMark)
{
    EXPECT_EQ(Utf8ToCp1250("Espa\u00F1a"), "Espana");
    EXPECT_EQ(Utf8ToCp1250("\u00E0 la"), "a la");
    EXPECT_EQ(Utf8ToCp1250("x\u4E2Dy"), "x?y");
}

TEST(Utf8ToCp1250, BrokenSequencesBecomeAQuestionMarkEach)
{
    EXPECT_EQ(Utf8ToCp1250("a\xC3"), "a?");            // cut short
    EXPECT_EQ(Utf8ToCp1250("a\xFF" "b"), "a?b");       // no such byte
    EXPECT_EQ(Utf8ToCp1250("a\xE4\xB8z"), "a?z");      // three-byte sequence cut
}

TEST(Cp1250ToUtf8, UndefinedBytesBecomeAQuestionMark)
{
    EXPECT_EQ(Cp1250ToUtf8("a\x81" "b\x98"), "a?b?");
}

TEST(Cp437ToUnicode, GivesTheScreenSymbols)
{
    EXPECT_EQ(Cp437ToUnicode(0), U' ');
    EXPECT_EQ(Cp437ToUnicode(1), U'\u263A');
    EXPECT_EQ(Cp437ToUnicode(31), U'\u25BC');
    EXPECT_EQ(Cp437ToUnicode('A'), U'A');
    EXPECT_EQ(Cp437ToUnicode(127), U'\u2302');
    EXPECT_EQ(Cp437ToUnicode(0x81), U'\u00FC');
    EXPECT_EQ(Cp437ToUnicode(175), U'\u00BB');
    EXPECT_EQ(Cp437ToUnicode(0xDB), U'\u2588');
    EXPECT_EQ(Cp437ToUnicode(0xFF), U'\u00A0');
}

}  // namespace
