// Work the logic thread hands to the window's thread: SDL's window and
// clipboard calls belong to the thread that made the window. (The error box
// is the exception: it blocks, so the logic thread shows it itself.)
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class WindowTasks {
public:
    // Queues the task and returns at once.
    void Post(std::function<void()> task);
    // Queues the task and waits until the window's thread has run it.
    void RunAndWait(const std::function<void()>& task);
    // The window's thread runs what is queued, in order.
    void RunPending();
    // Wakes the window's thread from its wait for events.
    static void WakeWindowThread();

private:

    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    unsigned long long queued_ = 0;
    unsigned long long finished_ = 0;
};
