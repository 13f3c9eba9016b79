// Shared support for the trainer's scenario tests: a fresh folder of its own
// for every test (several test processes run at once), a headless session
// working in it with a fixed local time, and helpers to run trainer routines
// on a prepared state and to read what they left behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless.h"
#include "keying.h"
#include "temp_folder.h"
#include "beacon_period_dialog.h"
#include "main_menu.h"
#include "options_dialog.h"
#include "post_send_menu.h"
#include "send_pass.h"
#include "speed_dialog.h"
#include "start_up.h"
#include "text_selection_dialog.h"
#include "text_source_dialog.h"
#include "trainer_screen.h"
#include "trainer_state.h"

namespace trainer_test {

// The colours of the trainer's screens.
inline constexpr int kCyan = 3;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;

inline const Text kEnter = "\r";
inline const Text kEsc = "\x1b";

// How many times needle stands in haystack, overlaps included.
inline int Count(const Text& haystack, const Text& needle)
{
    int count = 0;
    for (std::size_t at = haystack.find(needle); at != Text::npos; at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

// The example's local clock (14:03:22) after that many simulated ms.
inline Text ClockAfter(std::int64_t ms)
{
    const int seconds = static_cast<int>(14 * 3600 + 3 * 60 + 22 + ms / 1000);
    auto twoDigits = [](int value) { return Text(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10); };
    return twoDigits(seconds / 3600 % 24) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// 17 May 2015, 14:03:22 local time: the clock of the log's worked example.
inline std::tm ExampleLocalTime()
{
    std::tm start{};
    start.tm_year = 2015 - 1900;
    start.tm_mon = 4;
    start.tm_mday = 17;
    start.tm_hour = 14;
    start.tm_min = 3;
    start.tm_sec = 22;
    start.tm_isdst = -1;
    return start;
}

class TrainerFixture : public ::testing::Test {
protected:
    TrainerFixture()
        : folder_("trainer-test"),
          session_(std::make_unique<HeadlessSession>(folder_.path())),
          state_(std::make_unique<TrainerState>())
    {
        machine().SetLocalTime(ExampleLocalTime());
        layer().grid.Resize(120, 55);   // the trainer's grid, as its start-up leaves it
    }

    // The session goes first: it gives the working directory back before
    // the folder is removed.
    ~TrainerFixture() override { session_.reset(); }

    HeadlessBackend& machine() { return session_->machine(); }
    Layer& layer() { return session_->layer(); }
    TrainerState& state() { return *state_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    // Runs any logic on the headless machine: its exit code when it ended
    // the program, nullopt when it returned or the script ran out.
    std::optional<int> Run(const std::function<void()>& logic) { return session_->Run(logic); }

    // Runs one screen routine on the prepared state and gives the state
    // that it named next (nullopt when the routine did not return).
    std::optional<TrainerScreen> RunScreen(TrainerScreen (*routine)(TrainerState&))
    {
        std::optional<TrainerScreen> next;
        Run([&] { next = routine(state()); });
        return next;
    }

    // The settings of a pass as the dialogs leave them: text mode, the
    // send text selected, 800 Hz, period 5 s, echo mode J.
    void PrepareTextPass(const Text& text, float wpm);
    void PrepareBeaconPass(const Text& text, float wpm, float beaconSeconds);

    Text LogBytes() const { return FileBytes(folder_.path() / "dodadorur.log"); }

    Text RowText(int row) const { return session_->RowText(row); }
    // The first `count` bytes of a row.
    Text RowStart(int row, int count) const { return RowText(row).substr(0, count); }
    const Cell& CellAt(int row, int column) { return layer().grid.At(row, column); }
    std::vector<int> RowForegrounds(int row, int firstColumn, int count)
    {
        std::vector<int> colours;
        for (int column = firstColumn; column < firstColumn + count; ++column) {
            colours.push_back(CellAt(row, column).foreground);
        }
        return colours;
    }

    // The pieces the run queued, as (frequency, ticks) pairs.
    std::vector<std::pair<double, double>> Pieces() const
    {
        std::vector<std::pair<double, double>> pieces;
        for (const ToneRecord& tone : session_->machine().Tones()) {
            pieces.emplace_back(tone.frequency, tone.ticks);
        }
        return pieces;
    }

private:
    TempFolder folder_;
    std::unique_ptr<HeadlessSession> session_;
    std::unique_ptr<TrainerState> state_;
};

inline void TrainerFixture::PrepareTextPass(const Text& text, float wpm)
{
    TrainerState& s = state();
    s.toneHz = 800;
    s.beaconSeconds = 5;
    s.echoMode = "J";
    s.modeKey = "T";
    s.sendMode = 1;
    s.sendText = text;
    s.selection = 1;
    s.passText = text;
    s.wpm = wpm;
    SetElementTiming(s);
}

inline void TrainerFixture::PrepareBeaconPass(const Text& text, float wpm, float beaconSeconds)
{
    PrepareTextPass(text, wpm);
    TrainerState& s = state();
    s.beaconSeconds = beaconSeconds;
    s.modeKey = "B";
    s.sendMode = 2;
}

}  // namespace trainer_test
