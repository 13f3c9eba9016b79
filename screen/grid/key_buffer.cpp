/*
 * Hands key presses from the window's thread to the logic thread in arrival order, keeping at most
 * kCapacity of them, with every member guarded by one mutex. Press and PressModifierAlone also
 * raise a press count and wake any sleeper. A waiter reads Presses first and passes that count to
 * WaitForPressAfter, so a press that lands between the two still ends the wait.
 */
#include "key_buffer.h"

void KeyBuffer::Press(const std::string& key)
{
    {
        std::lock_guard lock(mutex_);
        // Counted before the capacity check, so a key lost to a full buffer still ends a wait.
        ++presses_;
        if (static_cast<int>(keys_.size()) < kCapacity) {
            keys_.push_back(key);
        }
    }
    pressed_.notify_all();
}

void KeyBuffer::PressModifierAlone()
{
    {
        std::lock_guard lock(mutex_);
        ++presses_;
    }
    pressed_.notify_all();
}

std::optional<std::string> KeyBuffer::Take()
{
    std::lock_guard lock(mutex_);
    if (keys_.empty()) {
        return std::nullopt;
    }
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

int KeyBuffer::Count() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(keys_.size());
}

std::uint64_t KeyBuffer::Presses() const
{
    std::lock_guard lock(mutex_);
    return presses_;
}

void KeyBuffer::WaitForPressAfter(std::uint64_t seen,
                                  std::optional<std::chrono::steady_clock::time_point> until) const
{
    std::unique_lock lock(mutex_);
    const auto moved = [&] { return presses_ != seen; };
    if (until) {
        pressed_.wait_until(lock, *until, moved);
    } else {
        pressed_.wait(lock, moved);
    }
}

void KeyBuffer::Clear()
{
    std::lock_guard lock(mutex_);
    // The press count is left as it is.
    keys_.clear();
}
