// What the layer's operations need of the machine they run on: the clock,
// the window, the clipboard, other programs and the error box. The desktop
// backend (SDL2 window, OpenAL Soft sound) and the headless backend of the
// tests both implement it; the operations cannot tell them apart.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "screen.h"

// Why the logic sleeps: a plain wait, a poll for a key press, or a poll for
// a key press that a time limit also ends (WaitForKey with seconds). The
// headless backend delivers scripted keys when the logic waits for one.
enum class Waiting { ForTime, ForKey, ForKeyOrTime };

class Backend {
public:
    virtual ~Backend() = default;

    // ---- time: a millisecond clock; real, or simulated in the tests
    virtual std::int64_t NowMs() = 0;
    virtual void SleepMs(int ms, Waiting why) = 0;
    // Sleeps until `over` holds (when given) or the clock reaches `until`
    // (no limit when empty), looking every kLookMs. This form sleeps in
    // slices of SleepMs; a backend whose keyboard wakes the logic may sleep
    // through the looks, as long as it ends on the same conditions.
    virtual void WaitUntil(std::optional<std::int64_t> until, Waiting why, const std::function<bool()>& over);
    virtual std::tm LocalTime() = 0;
    // Told before a wait that is measured from its start (WaitForKey with
    // seconds, DelaySeconds) reads the clock.
    virtual void BeforeTimedWait() {}

    static constexpr int kLookMs = 9;

    // ---- window; the grid itself lives in the Layer and is read from there
    virtual void TitleChanged(const Text& title) = 0;
    virtual void PlaceWindow(int x, int y) = 0;          // waits for the window
    virtual void SetWindowIcon(int imageHandle) = 0;     // waits for the window
    virtual void GridResized() = 0;                      // new pixel size
    // The grid's cells, colours or cursor changed; told after its lock is
    // let go, by the logic thread, which alone writes the grid.
    virtual void GridChanged() {}

    // ---- clipboard, in code page 1250 with CR LF line ends
    virtual Text GetClipboardText(ClipboardWait wait) = 0;
    virtual void SetClipboardText(const Text& text) = 0;

    // ---- other programs
    virtual void StartCommand(const Text& commandLine) = 0;
    virtual void RunCommandAndWait(const Text& commandLine) = 0;
    virtual void StartTextEditor() = 0;
    virtual void CloseTextEditor() = 0;

    // ---- the run-time error box; true for Yes (go on)
    virtual bool AskContinue(int code, const Text& message, int line) = 0;

    // ---- keyboard: told just before each ReadKeyNoWait looks at the buffer
    virtual void BeforeKeyCheck() {}

    // ---- sound: told of every piece PlayTone queues (the tests record them)
    virtual void ToneQueued(double frequency, double ticks) { (void)frequency; (void)ticks; }

    // ---- the end of the process: open files closed, sound cut off
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};
