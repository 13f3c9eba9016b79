// The headless backend itself: the run's working directory, the scripted
// keys, what it records, its time limit and its simulated sound device.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "headless_fixture.h"

namespace fs = std::filesystem;

namespace {

class HeadlessTest : public HeadlessFixture {};

}  // namespace

TEST_F(HeadlessTest, RunsInTheWorkingDirectoryOfTheRunAndRestoresIt)
{
    // The temporary folder serves as a known starting directory; the inner session must switch to
    // its run's folder and switch back when it is destroyed.
    const fs::path before = fs::temp_directory_path();
    {
        fs::current_path(before);
        HeadlessSession inner(folder_.path());
        // Compared with the canonical form, since current_path reports the resolved directory.
        EXPECT_EQ(fs::current_path(), fs::canonical(folder_.path()));
    }
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(HeadlessTest, WaitingForAKeyWithNothingScriptedStopsTheRun)
{
    bool returned = false;
    // A blocking key read with no scripted key ends the run by itself: Run gives no exit code, and
    // the code after the read never runs.
    const auto exit = session_.Run([&] {
        ReadKeys(1);
        returned = true;
    });
    EXPECT_EQ(exit, std::nullopt);
    EXPECT_FALSE(returned);
}

TEST_F(HeadlessTest, KeyWhenWaitingEndsAWaitForKey)
{
    session_.machine().KeyWhenWaiting("q");
    const auto exit = session_.Run([&] { WaitForKey(); });
    // The scripted key ends the wait and the body returns normally with exit code 0; the key is
    // still there for the read after the run.
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(ReadKeyNoWait(), "q");
}

TEST_F(HeadlessTest, KeyBeforeTheNthKeyCheck)
{
    // The key appears only at the third non-waiting check and is used up there, so the fourth
    // check is empty again; all four checks are counted.
    session_.machine().KeyBeforeKeyCheck(3, "\x1b");
    Text seen[4];
    session_.Run([&] {
        for (Text& key : seen) {
            key = ReadKeyNoWait();
        }
    });
    EXPECT_EQ(seen[0], "");
    EXPECT_EQ(seen[1], "");
    EXPECT_EQ(seen[2], "\x1b");
    EXPECT_EQ(seen[3], "");
    EXPECT_EQ(session_.machine().KeyChecks(), 4);
}

TEST_F(HeadlessTest, MachineMattersAreRecorded)
{
    session_.machine().SetClipboard("first");
    // The clipboard changes at the second read and stays changed, so the three reads see first,
    // copied and copied.
    session_.machine().ClipboardAtRead(2, "copied\r\n");
    Text reads[3];
    session_.Run([&] {
        SetWindowTitle("Kopzenit - Oktat\xF3");
        PlaceWindow(40, 30);
        for (Text& read : reads) {
            read = GetClipboardText();
        }
        SetClipboardText("");
        StartTextEditor();
        RunCommandAndWait("true");
        CloseTextEditor();
        StartCommand("./veda");
    });
    EXPECT_EQ(session_.machine().Title(), "Kopzenit - Oktat\xF3");
    EXPECT_EQ(session_.machine().WindowPlace(), std::make_pair(40, 30));
    EXPECT_EQ(reads[0], "first");
    EXPECT_EQ(reads[1], "copied\r\n");
    EXPECT_EQ(reads[2], "copied\r\n");
    EXPECT_EQ(session_.machine().Clipboard(), "");
    // Commands are logged in call order, each as a short description with its kind and argument.
    EXPECT_EQ(session_.machine().Commands(),
              (std::vector<Text>{"editor start", "wait true", "editor close", "start ./veda"}));
}

TEST_F(HeadlessTest, TimeLimitStopsAnEndlessRun)
{
    // Sixty seconds of simulated time. The one-second delays advance the clock, and the run stops
    // with no exit code once the limit is reached.
    session_.machine().SetTimeLimit(60000);
    const auto exit = session_.Run([&] {
        for (;;) {
            DelaySeconds(1);
        }
    });
    EXPECT_EQ(exit, std::nullopt);
    EXPECT_GE(Now(), 60000);
}

TEST_F(HeadlessTest, QueuedSoundPlaysOutInSimulatedTime)
{
    int blocks[3] = {};
    session_.Run([&] {
        for (int piece = 0; piece < 5; ++piece) {
            // Five tones of 220 ms each queue 1.1 s of sound without holding up the program.
            PlayTone(800, 4);   // 220 ms each: no hold
        }
        blocks[0] = session_.layer().tones.CountedBlocks();
        DelaySeconds(0.5);
        blocks[1] = session_.layer().tones.CountedBlocks();
        DelaySeconds(2.5);
        blocks[2] = session_.layer().tones.CountedBlocks();
    });
    ASSERT_EQ(session_.machine().Tones().size(), 5u);
    // Each PlayTone call is recorded once, with its arguments.
    EXPECT_EQ(session_.machine().Tones()[4], (ToneRecord{800, 4, 0}));
    // 1.1 s of sound is twelve blocks of 93 ms; half a second plays about
    // five. Played buffers not yet taken back still count, up to four.
    EXPECT_EQ(blocks[0], 12);
    // After half a second some blocks have played, but more than the device's buffers still
    // remain.
    EXPECT_GT(blocks[1], ToneQueue::kDeviceBuffers);
    EXPECT_LT(blocks[1], blocks[0]);
    // Three seconds on, all 1.1 s have played, leaving at most the device's buffers.
    EXPECT_LE(blocks[2], ToneQueue::kDeviceBuffers);
}
