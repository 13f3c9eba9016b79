// The 15-key buffer between the window's thread and the logic thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

class KeyBuffer {
public:
    static constexpr int kCapacity = 15;

    // A key press: one byte, or 0 and a scan code. Lost when the buffer is full.
    void Press(const std::string& key);
    // Shift, Ctrl or Alt alone: nothing enters the buffer, but it is a press.
    void PressModifierAlone();
    std::optional<std::string> Take();
    int Count() const;
    // Counts every press, lost and modifier-only ones included, so a wait can
    // tell a press that came after it began.
    std::uint64_t Presses() const;
    // Sleeps until the press count moves past `seen` or the moment comes
    // (no limit when empty); a press wakes the sleeper at once.
    void WaitForPressAfter(std::uint64_t seen, std::optional<std::chrono::steady_clock::time_point> until) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable pressed_;
    std::deque<std::string> keys_;
    std::uint64_t presses_ = 0;
};
