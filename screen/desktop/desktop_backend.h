// The layer on the Linux desktop: an SDL2 window on the program's initial
// thread, real time, the X11 clipboard, child processes and the audio
// device. The logic thread calls the Backend; the initial thread runs the
// window and its event loop in RunWindow, sleeping until an event, a
// wake-up from the logic or its next frame; an AudioFeeder thread feeds
// the audio device, and ChildProcesses reaps the children on its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "audio_feeder.h"
#include "backend.h"
#include "child_processes.h"
#include "desktop_window.h"
#include "frame.h"
#include "start_failure.h"
#include "tone_queue.h"
#include "window_tasks.h"
#include "x11_clipboard_reader.h"

struct Layer;

// The sound device as opened: the device, or the exit code of a start
// without it.
struct OpenedAudio {
    std::unique_ptr<AudioDevice> device;
    int exitCode = 0;
};

class DesktopBackend : public Backend {
public:
    // The sound device is opened on another thread while SDL starts; audio
    // is not valid for a program without sound.
    explicit DesktopBackend(std::future<OpenedAudio> audio);
    ~DesktopBackend() override;

    void Attach(Layer& layer);

    // Creates the window and runs its event loop until the program ends; exit code 1 when the graphics mode cannot be had.
    [[noreturn]] void RunWindow();

    // ---- Backend, called by the logic thread
    std::int64_t NowMs() override;
    void SleepMs(int ms, Waiting why) override;
    void WaitUntil(std::optional<std::int64_t> until, Waiting why, const std::function<bool()>& over) override;
    std::tm LocalTime() override;
    void BeforeTimedWait() override;
    void TitleChanged(const Text& title) override;
    void PlaceWindow(int x, int y) override;
    void SetWindowIcon(int imageHandle) override;
    void GridResized() override;
    void GridChanged() override;
    Text GetClipboardText(ClipboardWait wait) override;
    void SetClipboardText(const Text& text) override;
    void StartCommand(const Text& commandLine) override;
    void RunCommandAndWait(const Text& commandLine) override;
    void StartTextEditor() override;
    void CloseTextEditor() override;
    bool AskContinue(int code, const Text& message, int line) override;
    [[noreturn]] void EndProgram(int exitCode) override;

private:
    static constexpr int kNoEnd = -1;

    std::unique_ptr<AudioDevice> OpenedSound();
    void OpenWindow();
    [[noreturn]] void EndStart(const StartFailure& failure);
    void WaitForWindow() const;
    void AskToShowWindow();
    void ShowWindowAndWait();
    std::string CurrentTitle();
    void WaitForEvents(std::int64_t until);
    void HandleEvent(const SDL_Event& event);
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void HandleTextInput(const char* utf8);
    void ShowWindowWhenAsked(std::int64_t now);
    bool FrameDue(std::int64_t now) const;
    std::int64_t NextFrameAt() const;
    void ShowNewFrame(std::int64_t now);
    [[noreturn]] void EndProcess(int exitCode);

    Layer* layer_ = nullptr;
    std::future<OpenedAudio> audio_;              // the window's thread alone
    std::unique_ptr<AudioFeeder> feeder_;         // null without sound
    // The window's thread alone, but for the error box's parent, taken once
    // the window is shown.
    std::unique_ptr<DesktopWindow> window_;
    WindowTasks tasks_;
    ChildProcesses children_;
    X11ClipboardReader clipboard_;                // the logic thread alone
    std::mutex titleMutex_;
    std::string title_;                           // UTF-8
    std::atomic<bool> windowExists_{false};
    std::atomic<bool> showAsked_{false};
    std::atomic<bool> windowVisible_{false};
    std::atomic<bool> frameWanted_{true};
    std::atomic<bool> errorBoxUp_{false};
    std::atomic<int> endCode_{kNoEnd};
    // The window's thread alone
    bool windowShown_ = false;
    std::int64_t showAtLatest_ = 0;
    std::int64_t lastFrameAt_ = 0;
    ScreenFrame frame_;
};
