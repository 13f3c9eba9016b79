/*
 * Checks PlayTone on a headless session. A bad frequency or duration gives exactly one error box
 * with code 5 and queues nothing. Values at the range edges are queued unchanged. A zero duration
 * does nothing. The caller is held back on the clock according to the tone queue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "headless.h"

namespace {

struct BadArguments {
    double frequency;
    double ticks;
};

class PlayToneRejects : public ::testing::TestWithParam<BadArguments> {};

TEST_P(PlayToneRejects, WithIllegalFunctionCallAndQueuesNothing)
{
    const auto [frequency, ticks] = GetParam();
    HeadlessSession session;
    session.Run([&] { PlayTone(frequency, ticks); });
    ASSERT_EQ(session.machine().ErrorBoxes().size(), 1u);
    EXPECT_EQ(session.machine().ErrorBoxes()[0].code, 5);
    EXPECT_TRUE(session.machine().Tones().empty());
    EXPECT_EQ(session.layer().tones.CountedBlocks(), 0);
}

// Frequency 36.9 is refused even though 0 is allowed, as are negative frequencies and those above
// 32767. Negative durations, durations above 65535 and NaN in either argument are refused too.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayToneRejects,
    ::testing::Values(BadArguments{36.9, 1}, BadArguments{-1, 1}, BadArguments{32767.5, 1},
                      BadArguments{800, -0.01}, BadArguments{800, 65535.5},
                      BadArguments{std::numeric_limits<double>::quiet_NaN(), 1},
                      BadArguments{800, std::numeric_limits<double>::quiet_NaN()}));

struct GoodArguments {
    double frequency;
    double ticks;
};

class PlayToneAccepts : public ::testing::TestWithParam<GoodArguments> {};

TEST_P(PlayToneAccepts, TheRangeLimits)
{
    const auto [frequency, ticks] = GetParam();
    HeadlessSession session;
    session.Run([&] { PlayTone(frequency, ticks); });
    EXPECT_TRUE(session.machine().ErrorBoxes().empty());
    ASSERT_EQ(session.machine().Tones().size(), 1u);
    EXPECT_EQ(session.machine().Tones()[0].frequency, frequency);
    EXPECT_EQ(session.machine().Tones()[0].ticks, ticks);
}

// 0 is accepted as a frequency alongside 37 to 32767, and a duration as small as 0.01 tick is
// accepted.
INSTANTIATE_TEST_SUITE_P(Table, PlayToneAccepts,
                         ::testing::Values(GoodArguments{0, 1}, GoodArguments{37, 1},
                                           GoodArguments{32767, 1}, GoodArguments{800, 0.01}));

TEST(PlayTone, ZeroTicksLeavesTheQueueAlone)
{
    HeadlessSession session;
    int blocksBefore = 0;
    int blocksAfter = 0;
    // A zero duration, with any frequency including 0, adds no tone and leaves the counted blocks
    // unchanged.
    session.Run([&] {
        PlayTone(800, 4);
        blocksBefore = session.layer().tones.CountedBlocks();
        PlayTone(800, 0);
        PlayTone(0, 0);
        blocksAfter = session.layer().tones.CountedBlocks();
    });
    EXPECT_EQ(session.machine().Tones().size(), 1u);
    EXPECT_EQ(blocksAfter, blocksBefore);
    EXPECT_TRUE(session.machine().ErrorBoxes().empty());
}

TEST(PlayTone, HoldsTheCallerOnTheClockByTheQueueRule)
{
    HeadlessSession session;
    std::int64_t afterDot = -1;
    std::int64_t afterEndRest = -1;
    session.Run([&] {
        PlayTone(800, 65.7492 / 36);   // 100 ms: returns at once
        afterDot = session.machine().NowMs();
        PlayTone(0, 18);               // 989 ms behind two blocks: 939 - 250
        afterEndRest = session.machine().NowMs();
    });
    // The short tone returns with the clock still at 0. The rest returns at 689 ms, earlier than
    // the two tones' combined length.
    EXPECT_EQ(afterDot, 0);
    EXPECT_EQ(afterEndRest, 689);
}

}  // namespace
