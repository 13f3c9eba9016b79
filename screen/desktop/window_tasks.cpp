/*
 * Tasks are queued under a mutex, each taking a ticket number; RunPending counts the finished
 * ones, so RunAndWait sleeps until that count reaches its ticket.
 */
#include "window_tasks.h"

#include <SDL.h>

void WindowTasks::WakeWindowThread()
{
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

void WindowTasks::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
        ++queued_;
    }
    WakeWindowThread();
}

void WindowTasks::RunAndWait(const std::function<void()>& task)
{
    unsigned long long ticket = 0;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(task);
        ticket = ++queued_;
    }
    WakeWindowThread();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= ticket; });
}

void WindowTasks::RunPending()
{
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        std::function<void()> task = std::move(queue_.front());
        queue_.pop_front();
        // The lock is dropped while a task runs, so other threads can queue meanwhile; tasks
        // queued then are run in this same loop.
        lock.unlock();
        task();
        lock.lock();
        ++finished_;
        done_.notify_all();
    }
}
