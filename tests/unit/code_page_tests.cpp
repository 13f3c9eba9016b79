/*
 * Tests the text conversions between UTF-8 and code page 1250, Latin-1 and the code page 437
 * screen symbols. The round-trip table holds only characters that the code page has, so both
 * directions must match exactly. The other cases pin the lossy paths: characters missing from the
 * code page fall back to a plain form or a question mark, broken UTF-8 gives question marks, and
 * Latin-1 conversion refuses rather than substitutes.
 */
#include <gtest/gtest.h>

#include <string>

#include "code_page.h"

namespace {

// A pair that must map exactly in both directions.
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

// A missing accented letter loses its accent, and a character with no plain form becomes a
// question mark.
TEST(Utf8ToCp1250, MissingCharactersBecomeTheirPlainFormOrAQuestionMark)
{
    EXPECT_EQ(Utf8ToCp1250("Espa\u00F1a"), "Espana");
    EXPECT_EQ(Utf8ToCp1250("\u00E0 la"), "a la");
    EXPECT_EQ(Utf8ToCp1250("x\u4E2Dy"), "x?y");
}

TEST(Utf8ToCp1250, CharactersOfEveryPlaneAndLength)
{
    EXPECT_EQ(Utf8ToCp1250("\u0150\u20AC\u2026"), "\xD5\x80\x85");   // in the code page
    // A plain form may be several bytes: U+00BD becomes " 1/2 " with its spaces, and U+FB01
    // becomes "fi".
    EXPECT_EQ(Utf8ToCp1250("\u00BD|\uFB01"), " 1/2 |fi");            // plain forms of several bytes
    EXPECT_EQ(Utf8ToCp1250("a\u0301b"), "ab");                         // a combining accent vanishes
    // Of the three characters above U+FFFF, only the first has a plain form, "A"; the others give
    // a question mark each.
    EXPECT_EQ(Utf8ToCp1250("\U0001D400\U0001F600\U0010FFFD"), "A??");  // beyond the first plane
}

struct BrokenSequence {
    std::string utf8;
    std::string cp1250;
};

class Utf8ToCp1250Broken : public testing::TestWithParam<BrokenSequence> {};

// Each broken sequence gives one "?" and ends before the next byte that may
// begin a character, at most four bytes on.
TEST_P(Utf8ToCp1250Broken, BecomesAQuestionMarkEach)
{
    EXPECT_EQ(Utf8ToCp1250(GetParam().utf8), GetParam().cp1250);
}

// The expected counts fix how far one broken sequence reaches: five stray continuation bytes give
// two question marks, while a whole five- or six-byte form gives one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8ToCp1250Broken,
    testing::Values(BrokenSequence{"a\xC3", "a?"},                        // cut short
                    BrokenSequence{"a\xFF" "b", "a?b"},                   // no such byte
                    BrokenSequence{"a\xE4\xB8z", "a?z"},                  // three-byte sequence cut
                    BrokenSequence{"\x80\x80\x80\x80\x80", "??"},         // stray continuation bytes
                    BrokenSequence{"\xC0\x80|\xE0\x80\x80", "?|?"},        // overlong forms
                    BrokenSequence{"\xED\xA0\x80" "z", "?z"},              // a surrogate
                    BrokenSequence{"\xF4\x90\x80\x80" "z", "?z"},          // above U+10FFFF
                    BrokenSequence{"\xF8\x88\x80\x80\x80" "z", "?z"},      // five-byte form, one character
                    BrokenSequence{"\xFC\x84\x80\x80\x80\x80" "z", "?z"},  // six-byte form, one character
                    BrokenSequence{"\xF8\x88\x80\x80" "z", "?z"}));        // five-byte form cut

// Each byte maps to the code point of the same value; NUL is kept, so the string is built with its
// length of 3.
TEST(Latin1ToUtf8, GivesEveryByteItsCharacter)
{
    EXPECT_EQ(Latin1ToUtf8("A\xE1\xF5\xFF\x80"), "A\u00E1\u00F5\u00FF\u0080");
    EXPECT_EQ(Latin1ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8ToLatin1, TakesBackEveryLatin1Character)
{
    EXPECT_EQ(Utf8ToLatin1("A\u00E1\u00F5\u00FF\u0080"), "A\xE1\xF5\xFF\x80");
    EXPECT_EQ(Utf8ToLatin1(""), "");
}

// Returns nullopt when any character lacks a Latin-1 byte or the UTF-8 is broken, with no
// substitute.
TEST(Utf8ToLatin1, RefusesWhatLatin1Lacks)
{
    for (const char* utf8 : {"o\u0151", "\u20AC", "a\xC3", "\xC0\x80", "\xED\xA0\x80"}) {
        EXPECT_EQ(Utf8ToLatin1(utf8), std::nullopt) << utf8;
    }
}

// Bytes with no character in code page 1250 decode to a question mark, so such text does not
// survive a round trip.
TEST(Cp1250ToUtf8, UndefinedBytesBecomeAQuestionMark)
{
    EXPECT_EQ(Cp1250ToUtf8("a\x81" "b\x98"), "a?b?");
}

// Control bytes are drawn as symbols too, except 0, which gives a space.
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
