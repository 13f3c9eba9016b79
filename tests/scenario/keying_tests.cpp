// Keying one character: its tones and rests, the element lengths, and which
// calls the tone queue holds back at a given speed.
#include <cmath>
#include <utility>
#include <vector>

#include "keying.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using PieceList = std::vector<std::pair<double, double>>;

// Runs KeyCharacter on the fixture's machine and reads back the tones and rests it queued.
class KeyingTest : public TrainerFixture {
protected:
    // The element lengths come only from SetElementTiming, so this has to run before any keying;
    // the tone is fixed at 800 Hz.
    void SetSpeed(float wpm)
    {
        state().toneHz = 800;
        state().wpm = wpm;
        SetElementTiming(state());
    }

    // Keys each byte of the text as its own entry; the answers in order.
    std::vector<bool> KeyText(const Text& text)
    {
        std::vector<bool> answers;
        // Each byte is placed alone at entry 1 after an unused entry 0, so KeyCharacter always
        // keys passIndex 1.
        Run([&] {
            for (char byte : text) {
                state().passKeys = {"", Text(1, byte)};
                state().passIndex = 1;
                answers.push_back(KeyCharacter(state()));
            }
        });
        return answers;
    }

    // The dash length at 12 wpm, from the same formula the first test checks; it is only right
    // after SetSpeed(12).
    double Dash() const { return 65.7492 / 12; }
};

// Exact equality means the lengths must be computed in double in this order, with wpm widened from
// float first; at 12 wpm dash is 65.7492 / 12 = 5.4791 ticks and the word gap is 5.4791 * 4 / 3 ≈
// 7.3055.
TEST_F(KeyingTest, ElementTimingIsPlainDoubleArithmeticInItsOrder)
{
    for (float wpm : {4.0f, 10.0f, 12.0f, 13.0f, 19.0f, 60.0f}) {
        SetSpeed(wpm);
        const double dash = 65.7492 / static_cast<double>(wpm);
        EXPECT_EQ(state().dashTicks, dash) << wpm;
        EXPECT_EQ(state().wordGapTicks, dash * 4 / 3) << wpm;
    }
}

struct PieceCase {
    const char* text;
    // Lengths in units of a third of a dash; frequency 800 for tones, 0 for rests.
    std::vector<std::pair<int, int>> pieces;
};

class KeyCharacterPieces : public KeyingTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(KeyCharacterPieces, QueuesTonesAndRestsAlternately)
{
    SetSpeed(12);
    const PieceCase& c = GetParam();
    KeyText(c.text);
    // Unit count 1 maps to a third of a dash, 3 to a dash, and anything else (4 here) to the word
    // gap.
    const double unit = Dash() / 3;
    const double gap = Dash() * 4 / 3;
    PieceList expected;
    for (auto [hz, units] : c.pieces) {
        expected.emplace_back(hz, units == 1 ? unit : units == 3 ? Dash() : gap);
    }
    EXPECT_EQ(Pieces(), expected);
}

// "A" is dot, element rest, dash, letter rest; each space is a single word-gap rest; "\r\n" yields
// one gap, because "\n" has no row and queues nothing.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyCharacterPieces,
    ::testing::Values(PieceCase{"A", {{800, 1}, {0, 1}, {800, 3}, {0, 3}}},
                      PieceCase{"E", {{800, 1}, {0, 3}}},
                      PieceCase{"T", {{800, 3}, {0, 3}}},
                      PieceCase{"%",
                                {{800, 1}, {0, 1}, {800, 3}, {0, 1}, {800, 3}, {0, 1}, {800, 1}, {0, 1},
                                 {800, 3}, {0, 1}, {800, 1}, {0, 1}, {800, 3}, {0, 1}, {800, 1}, {0, 3}}},
                      PieceCase{"  ", {{0, 4}, {0, 4}}},
                      PieceCase{"\r\n", {{0, 4}}}));

// Bytes without a table row queue nothing and make KeyCharacter answer false.
TEST_F(KeyingTest, KeysWithoutARowQueueNothingAndAnswerNo)
{
    SetSpeed(12);
    EXPECT_EQ(KeyText("\n#&$a"), std::vector<bool>(5, false));
    EXPECT_TRUE(Pieces().empty());
}

// A multi-byte key is not split into letters; looked up whole, "[SK]" has no row, so nothing is
// keyed.
TEST_F(KeyingTest, KeysAreLookedUpWhole)
{
    SetSpeed(12);
    Run([&] {
        state().passIndex = 1;
        state().passKeys = {"", "[SK]"};
        EXPECT_FALSE(KeyCharacter(state()));
    });
    EXPECT_TRUE(Pieces().empty());
}

// The frequency is read when keying, so changing it after SetElementTiming changes the tone but
// not the lengths.
TEST_F(KeyingTest, ToneFollowsTheSettingWithUnchangedLengths)
{
    SetSpeed(12);
    state().toneHz = 700;
    KeyText("E");
    EXPECT_EQ(Pieces(), (PieceList{{700, Dash() / 3}, {0, Dash()}}));
}

// Worked units: P 14 (8 of elements, 3 rests, 3 letter rest), A 8, R 10, I 6, S 8 and the space 4,
// which makes 50; at 10 wpm a unit is 2.19164 ticks, so 50 units are 109.58 ticks and 109.58 /
// 18.2 ≈ 6.02.
TEST_F(KeyingTest, ParisAndASpaceLastFiftyUnits)
{
    SetSpeed(10);
    EXPECT_EQ(KeyText("PARIS "), std::vector<bool>(6, true));
    double ticks = 0;
    for (const auto& piece : Pieces()) {
        ticks += piece.second;
    }
    const double unit = state().dashTicks / 3;
    EXPECT_NEAR(ticks / unit, 50, 1e-9);
    EXPECT_NEAR(ticks / 18.2, 6.02, 0.01);
}

// Which of a character's calls the tone queue holds back at a speed.
struct HoldCase {
    float wpm;
    bool unitHolds;   // dot and element rest
    bool dashHolds;   // dash and letter rest
    bool gapHolds;    // word gap
};

class KeyingHolds : public KeyingTest, public ::testing::WithParamInterface<HoldCase> {};

// A piece held the caller when the clock moved on before the next tone was queued, or before the
// end for the last one; pieces are classified by exact comparison with the stored gap and dash
// lengths, and everything else counts as a unit.
TEST_P(KeyingHolds, OnlyTheLongPiecesHoldTheCaller)
{
    const HoldCase& c = GetParam();
    SetSpeed(c.wpm);
    KeyText("PARIS PARIS ");
    const std::int64_t endMs = machine().NowMs();
    const std::vector<ToneRecord>& tones = machine().Tones();
    ASSERT_FALSE(tones.empty());
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const std::int64_t nextMs = i + 1 < tones.size() ? tones[i + 1].atMs : endMs;
        const bool held = nextMs > tones[i].atMs;
        const double ticks = tones[i].ticks;
        const bool expected = ticks == state().wordGapTicks ? c.gapHolds
                              : ticks == state().dashTicks ? c.dashHolds
                                                           : c.unitHolds;
        EXPECT_EQ(held, expected) << "piece " << i << " of " << ticks << " ticks";
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, KeyingHolds,
                         ::testing::Values(HoldCase{4, true, true, true}, HoldCase{12, false, true, true},
                                           HoldCase{13, false, true, true}, HoldCase{14, false, false, true},
                                           HoldCase{18, false, false, true}, HoldCase{19, false, false, false},
                                           HoldCase{60, false, false, false}));

}  // namespace
