// The clipboard reader's deadlines: each answer or chunk within its limit,
// and the whole transfer within its own, which grows with what arrived.
#include <gtest/gtest.h>

#include <chrono>

#include "x11_clipboard_reader.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

const Clock::time_point kStart{};
constexpr std::size_t kPerSecond = 512 * 1024;

milliseconds After(Clock::time_point deadline)
{
    return std::chrono::duration_cast<milliseconds>(deadline - kStart);
}

struct Moment {
    milliseconds now;
    std::size_t received;
    milliseconds deadline;   // from the transfer's start
};

class PatientRead : public testing::TestWithParam<Moment> {};

TEST_P(PatientRead, EndsAtTheAnswersLimitOrTheWholeTransfers)
{
    const Moment& moment = GetParam();
    EXPECT_EQ(After(NextAnswerDeadline(kPatientClipboardRead, kStart, kStart + moment.now, moment.received)),
              moment.deadline);
}

INSTANTIATE_TEST_SUITE_P(
    Deadlines, PatientRead,
    testing::Values(Moment{milliseconds(0), 0, milliseconds(2000)},            // the first answer: 2 s
                    Moment{milliseconds(2999), 0, milliseconds(4999)},         // the answer's limit still first
                    Moment{milliseconds(3000), 0, milliseconds(5000)},         // both limits at once
                    Moment{milliseconds(4000), 0, milliseconds(5000)},         // the whole transfer's first
                    Moment{milliseconds(4000), kPerSecond, milliseconds(6000)},  // a second more for 512 KiB
                    Moment{milliseconds(4000), kPerSecond - 1024, milliseconds(5998)},
                    Moment{milliseconds(9000), 64 * 1024 * 1024, milliseconds(11000)},  // 64 MiB earn 128 s
                    Moment{milliseconds(132000), 64 * 1024 * 1024, milliseconds(133000)}));

TEST(BriefRead, HalfASecondForEachAnswerAndForTheWholeTransfer)
{
    EXPECT_EQ(After(NextAnswerDeadline(kBriefClipboardRead, kStart, kStart, 0)), milliseconds(500));
    EXPECT_EQ(After(NextAnswerDeadline(kBriefClipboardRead, kStart, kStart + milliseconds(400), 0)),
              milliseconds(500));
    EXPECT_EQ(After(NextAnswerDeadline(kBriefClipboardRead, kStart, kStart + milliseconds(400), kPerSecond / 2)),
              milliseconds(900));
}

}  // namespace
