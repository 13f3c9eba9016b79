// The whole trainer on the headless backend: the flow of screens from the
// start-up to the end, passes repeated from the post-send menu, restart.
#include <cstdint>
#include <set>

#include "trainer.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::kEnter;
using trainer_test::kEsc;
using trainer_test::Count;


class FlowTest : public TrainerFixture {
protected:
    void Press(const Text& key) { machine().KeyWhenWaiting(key); }

    // Main menu to the first pass: the mode key, the clipboard as the text,
    // an empty beacon text, (the period,) 60 WPM, the text, any key.
    void ChooseTextFromClipboard(const Text& modeKey, const Text& period)
    {
        Press(modeKey);
        Press("V");
        Press(kEnter);
        if (!period.empty()) {
            machine().TypeWhenWaiting(period + kEnter);
        }
        machine().TypeWhenWaiting("60");
        Press("T");
        Press("x");
    }
};

TEST_F(FlowTest, HundredsOfPassesFromThePostSendMenuKeepTheCallDepth)
{
    constexpr int kRepeats = 300;
    machine().SetClipboard("E");
    ChooseTextFromClipboard("T", "");
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        Press(kEnter);
    }
    Press("K");
    // The only timed holds are the end rests of the passes, all reached
    // through the same calls when the flow does not pile up.
    std::set<void*> frames;
    int holds = 0;
    machine().OnSleep([&](Layer&, Waiting why) {
        if (why == Waiting::ForTime && machine().Tones().back().ticks == 18) {
            frames.insert(__builtin_frame_address(0));
            ++holds;
        }
    });
    EXPECT_EQ(Run(RunTrainer), 0);
    EXPECT_GT(holds, kRepeats);
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(Count(LogBytes(), "Closed at "), kRepeats + 1);
}

TEST_F(FlowTest, RestartFromThePostSendMenuThenExitFromTheMainMenu)
{
    machine().SetClipboard("E");
    ChooseTextFromClipboard("T", "");
    Press("R");
    Press("E");
    EXPECT_EQ(Run(RunTrainer), 0);
    const std::vector<ToneRecord>& tones = machine().Tones();
    // start-up signal, E and the end rest, start-up signal again, sign-off
    ASSERT_EQ(tones.size(), 6u + 3u + 6u + 13u);
    EXPECT_EQ(tones[9].ticks, 2);
    EXPECT_EQ(tones.back().ticks, 2);
    EXPECT_EQ(machine().NowMs() - tones.back().atMs, 2000);
    EXPECT_EQ(Count(LogBytes(), "Closed at "), 1);
}

TEST_F(FlowTest, BeaconStoppedByEscStartsAgainWithEnter)
{
    machine().SetClipboard("E");
    ChooseTextFromClipboard("B", "3");
    // Four checks a pass (the key that ended the wait is the first pass's
    // first); the third pass stops before its log. Then the post-send
    // menu's own look at the keys, and again Esc at the second pass.
    machine().KeyBeforeKeyCheck(9, kEsc);
    Press(kEnter);
    machine().KeyBeforeKeyCheck(15, kEsc);
    Press("K");
    EXPECT_EQ(Run(RunTrainer), 0);
    const Text log = LogBytes();
    EXPECT_EQ(Count(log, "-- Mode:B Text:T Screen:J WPM= 60   f= 800 Hz  Bc id\xF5= 3 sec"), 3);
    EXPECT_EQ(Count(log, "Closed at "), 3);
    EXPECT_EQ(Count(log, "Megszakitva"), 0);
}

}  // namespace
