/*
 * Checks the number and text conversions. ParseNumber reads the number a text begins with.
 * FormatNumber prints a value with a sign column. RoundToInteger rounds halves to even and clamps
 * to the long long range. A set of byte-string helpers is checked too: upper case, one-based
 * substrings, padding, joining and comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "screen.h"

TEST(NumberTextTest, ParseNumberReadsWhatTheTextBeginsWith)
{
    struct Case {
        std::string text;
        double value;
    };
    // Reading stops at the first byte that cannot continue the number: a CR, a second point, 'x'
    // or a backspace. Blanks and tabs are skipped anywhere. e, E, d and D start an exponent, and
    // an exponent with no digits is ignored ("4e" gives 4). No digits gives 0. Four hex digits
    // wrap to signed 16 bits, but "&H10000" reads as 65536.
    const Case cases[] = {
        // The dialogs' three- and two-key entries.
        {"440", 440},
        {"999", 999},
        {"\r\r\r", 0},
        {"5\r\r", 5},
        {"99\r", 99},
        {"1e2", 100},
        {"9e2", 900},
        {"9E2", 900},
        {"5d2", 500},
        {"5D2", 500},
        {"0x7", 0},
        {"44\b", 44},
        {"-50", -50},
        {"9e9", 9e9},
        {"12", 12},
        {"5\r", 5},
        {"04", 4},
        {"\r8", 0},
        {" 9", 9},
        {"4e", 4},
        {".5", 0.5},
        // Blanks and tabs anywhere, signs, exponents with signs.
        {"1 2\t3", 123},
        {"- 7", -7},
        {"+8", 8},
        {"1.5.5", 1.5},
        {"2.5e-1", 0.25},
        {"2.5E+1", 25},
        {"e5", 0},
        {".", 0},
        {"-", 0},
        {"", 0},
        {"abc", 0},
        // &H and &O at the very start only.
        {"&H1F", 31},
        {"&hff", 255},
        {"&O17", 15},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&Q1", 0},
        {"1&H1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << c.text;
    }
}

TEST(NumberTextTest, FormatNumberOfASinglePrecisionValue)
{
    struct Case {
        float value;
        std::string text;
    };
    // A non-negative value gets a leading space and a negative one a '-'. No zero is printed
    // before the point. At most 7 significant digits are shown. Exponent form starts at 1E+07 and
    // below .001 (0.0001 gives "1E-04"), with trailing zeros dropped.
    const Case cases[] = {
        {0.0f, " 0"},
        {12.0f, " 12"},
        {700.0f, " 700"},
        {-5.0f, "-5"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {1.5f, " 1.5"},
        {3.1415927f, " 3.141593"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {9e9f, " 9E+09"},
        {0.001f, " .001"},
        {0.0001f, " 1E-04"},
        {-0.00012345f, "-1.2345E-04"},
        {65.7492f / 12.0f, " 5.4791"},
        {HUGE_VALF, " INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
    }
}

TEST(NumberTextTest, FormatNumberOfAnInteger)
{
    EXPECT_EQ(FormatNumber(0), " 0");
    EXPECT_EQ(FormatNumber(5), " 5");
    EXPECT_EQ(FormatNumber(720), " 720");
    EXPECT_EQ(FormatNumber(-32768), "-32768");
}

TEST(NumberTextTest, RoundToIntegerTakesHalvesToTheEvenNeighbour)
{
    // Exact halves go to the even neighbour (0.5 gives 0, 2.5 gives 2, 439.5 gives 440). Values
    // beyond long long clamp to its limits.
    EXPECT_EQ(RoundToInteger(0.5), 0);
    EXPECT_EQ(RoundToInteger(1.5), 2);
    EXPECT_EQ(RoundToInteger(2.5), 2);
    EXPECT_EQ(RoundToInteger(-0.5), 0);
    EXPECT_EQ(RoundToInteger(-1.5), -2);
    EXPECT_EQ(RoundToInteger(439.5), 440);
    EXPECT_EQ(RoundToInteger(2.4999), 2);
    EXPECT_EQ(RoundToInteger(2.5001), 3);
    EXPECT_EQ(RoundToInteger(9e9), 9000000000LL);
    EXPECT_EQ(RoundToInteger(1e300), std::numeric_limits<long long>::max());
    EXPECT_EQ(RoundToInteger(-HUGE_VAL), std::numeric_limits<long long>::min());
}

TEST(TextOpsTest, TextHelpers)
{
    // Only a to z are raised, so 0xE1 is unchanged. Substring takes a 1-based start and a length
    // and clamps both: start 5 length 10 gives "ef", and a start past the end or a zero length
    // gives "". A single NUL is not equal to the empty text.
    EXPECT_EQ(UpperCaseAscii("abz\xE1" "B1"), "ABZ\xE1" "B1");
    EXPECT_EQ(CharFromCode(13), "\r");
    EXPECT_EQ(CharFromCode(175), "\xAF");
    EXPECT_EQ(MakeSpaces(3), "   ");
    EXPECT_EQ(MakeSpaces(-1), "");
    EXPECT_EQ(Substring("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Substring("abcdef", 5, 10), "ef");
    EXPECT_EQ(Substring("abcdef", 7, 1), "");
    EXPECT_EQ(Substring("abcdef", 1, 0), "");
    EXPECT_EQ(JoinText("ab", "cd"), "abcd");
    EXPECT_TRUE(TextEquals("T", "T"));
    EXPECT_FALSE(TextEquals("T", "t"));
    EXPECT_FALSE(TextEquals("", std::string(1, '\0')));
}

TEST(TextOpsTest, TextGreaterComparesUnsignedBytes)
{
    // Bytes compare as unsigned, so 0xE1 sorts above 'z'. When one text is a prefix of the other,
    // the longer one is greater.
    EXPECT_TRUE(TextGreater("b", "a"));
    EXPECT_TRUE(TextGreater("ab", "a"));
    EXPECT_FALSE(TextGreater("a", "a"));
    EXPECT_TRUE(TextGreater("\xE1", "z"));
    EXPECT_TRUE(TextGreater("x", ""));
    EXPECT_FALSE(TextGreater("", ""));
}
