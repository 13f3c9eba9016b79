// The one line a program writes when it cannot start, and its exit code.
#include <gtest/gtest.h>

#include <string>

#include "openal_device.h"
#include "start_failure.h"

namespace {

// Each row pairs a failure with the exact line StartFailureLine must give for the program name
// "trainer", and with the exit code; `what` names the row when a check fails.
struct LineCase {
    const char* what;
    StartFailure failure;
    const char* line;
    int exitCode;
};

const std::string kNoDisplay = "no X display (DISPLAY is not set)";

// The exit codes show the sound failure deciding when both fail: the "both" row gives 222, like
// the context-only row, while a display failure alone gives 1.
const LineCase kLineCases[] = {
    {"no display", {kNoDisplay, 0},
     "trainer: cannot open a window: no X display (DISPLAY is not set); see \"What it needs\" in README.md", 1},
    {"no sound device", {"", OpenAlDevice::kNoDevice},
     "trainer: no sound: OpenAL Soft can open no sound output; see \"What it needs\" in README.md, also for a "
     "WAV file instead",
     111},
    {"no audio context", {"", OpenAlDevice::kNoContext},
     "trainer: no sound: the sound output gives no audio context; see \"What it needs\" in README.md, also for "
     "a WAV file instead",
     222},
    {"both", {kNoDisplay, OpenAlDevice::kNoContext},
     "trainer: cannot open a window: no X display (DISPLAY is not set), and no sound: the sound output gives no "
     "audio context; see \"What it needs\" in README.md, also for a WAV file instead",
     222},
};

TEST(StartFailureLine, NamesWhatIsMissingAndWhereTheReadmeHelps)
{
    for (const LineCase& c : kLineCases) {
        EXPECT_EQ(StartFailureLine("trainer", c.failure), c.line) << c.what;
        EXPECT_EQ(StartFailureExitCode(c.failure), c.exitCode) << c.what;
    }
}

TEST(StartFailureLine, TellsAnUnsetDisplayFromOneThatFails)
{
    // A null pointer and an empty string both count as an unset DISPLAY and give the same reason,
    // while a set value is named in the text.
    EXPECT_EQ(NoDisplayReason(nullptr), kNoDisplay);
    EXPECT_EQ(NoDisplayReason(""), kNoDisplay);
    EXPECT_EQ(NoDisplayReason(":7"), "the X display :7 cannot be reached");
    EXPECT_EQ(NoGraphicsModeReason(":7"), "the X display :7 gives no OpenGL window with a depth buffer");
}

}  // namespace
