/*
 * Holds a queue of pressed keys under one mutex, shared between threads. Press stores up to
 * kCapacity keys but counts every press, so waits can notice a press when the queue is full or
 * when only a modifier was pressed.
 */
#include "key_buffer.h"

void KeyBuffer::Press(const std::string& key)
{
    std::lock_guard lock(mutex_);
    ++presses_;
    if (static_cast<int>(keys_.size()) < kCapacity) {
        keys_.push_back(key);
    }
}

void KeyBuffer::PressModifierAlone()
{
    std::lock_guard lock(mutex_);
    ++presses_;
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

void KeyBuffer::Clear()
{
    std::lock_guard lock(mutex_);
    // The press count stays, so waits comparing counts are unaffected.
    keys_.clear();
}
