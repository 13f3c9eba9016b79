// The time operations on the headless backend's simulated clock: the loop
// rate, the delay and the date and time texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "headless_fixture.h"

namespace {

class TimeOpsTest : public HeadlessFixture {};

}  // namespace

TEST_F(TimeOpsTest, LimitLoopRateHoldsALoopToItsBeat)
{
    std::int64_t times[5] = {};
    session_.Run([&] {
        LimitLoopRate(5);
        times[0] = Now();
        LimitLoopRate(5);
        times[1] = Now();
        DelaySeconds(0.1);
        LimitLoopRate(5);
        times[2] = Now();
        DelaySeconds(0.5);   // far behind the beat: no wait, a new mark
        LimitLoopRate(5);
        times[3] = Now();
        LimitLoopRate(5);
        times[4] = Now();
    });
    EXPECT_EQ(times[0], 0);
    EXPECT_EQ(times[1], 200);
    EXPECT_EQ(times[2], 400);
    EXPECT_EQ(times[3], 900);
    EXPECT_EQ(times[4], 1100);
}

struct LoopDelayCase {
    int lateMs;         // past the beat of 200 ms
    std::int64_t endMs; // after two more beats
};

class LimitLoopRateDelayTest : public TimeOpsTest, public ::testing::WithParamInterface<LoopDelayCase> {};

// Up to 32 ms late the beat keeps its mark; later, the mark moves to the
// moment of the late call.
TEST_P(LimitLoopRateDelayTest, ForgivesUpTo32MsLate)
{
    std::int64_t end = 0;
    session_.Run([&] {
        LimitLoopRate(5);
        DelaySeconds((200 + GetParam().lateMs) / 1000.0);
        LimitLoopRate(5);
        LimitLoopRate(5);
        end = Now();
    });
    EXPECT_EQ(end, GetParam().endMs);
}

INSTANTIATE_TEST_SUITE_P(Delays, LimitLoopRateDelayTest,
                         ::testing::Values(LoopDelayCase{30, 400}, LoopDelayCase{32, 400}, LoopDelayCase{33, 433}));

TEST_F(TimeOpsTest, CloseRequestDuringADelayEndsTheProgramAndClosesFiles)
{
    session_.machine().CloseAt(1000);
    bool afterDelay = false;
    const auto exit = session_.Run([&] {
        AppendOpen("dodadorur.log", 1);
        DelaySeconds(5);
        afterDelay = true;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_FALSE(afterDelay);
    EXPECT_FALSE(session_.layer().files.IsOpen(1));
    EXPECT_GE(Now(), 1000);
    EXPECT_LT(Now(), 1010);
}

TEST_F(TimeOpsTest, DateAndTimeFollowTheSimulatedClock)
{
    std::tm start{};
    start.tm_year = 2015 - 1900;
    start.tm_mon = 11;
    start.tm_mday = 31;
    start.tm_hour = 23;
    start.tm_min = 59;
    start.tm_sec = 58;
    session_.machine().SetLocalTime(start);
    Text before, after;
    session_.Run([&] {
        before = DateText() + " " + TimeText();
        DelaySeconds(2.5);
        after = DateText() + " " + TimeText();
    });
    EXPECT_EQ(before, "12-31-2015 23:59:58");
    EXPECT_EQ(after, "01-01-2016 00:00:00");
}
