#include "desktop_backend.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <thread>

#include "clipboard_text.h"
#include "code_page.h"
#include "error_box.h"
#include "icon_scale.h"
#include "key_mapping.h"
#include "layer.h"
#include "x11_errors.h"

namespace {

// A grid change is shown at once, but frames come no closer together than
// this, so a burst of printing costs a few frames, not one per change.
constexpr int kFrameIntervalMs = 16;
// The window shows when the logic first waits, so it appears once, in the
// place and size its first steps give it; a logic that keeps busy longer
// than this after the window was made gets it shown anyway.
constexpr int kShowAtLatestMs = 500;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
// What SDL's timed wait takes as its milliseconds.
constexpr std::int64_t kLongestTimedWaitMs = std::numeric_limits<int>::max();
// The window first has the default grid's size: 80 x 25 cells of 8 x 16.
constexpr int kInitialWidth = 640;
constexpr int kInitialHeight = 400;

std::string NoGraphicsModeOnThisDisplay()
{
    return NoGraphicsModeReason(std::getenv("DISPLAY"));
}

std::int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopBackend::DesktopBackend(std::future<OpenedAudio> audio)
    : audio_(std::move(audio)), feeder_(audio_.valid() ? std::make_unique<AudioFeeder>() : nullptr)
{
}

DesktopBackend::~DesktopBackend() = default;

void DesktopBackend::Attach(Layer& layer)
{
    layer_ = &layer;
}

// ---- the window's thread ----------------------------------------------------

void DesktopBackend::RunWindow()
{
    std::unique_ptr<AudioDevice> sound = OpenedSound();
    OpenWindow();
    if (sound) {
        feeder_->Start(std::move(sound), layer_->tones);   // the sound starts with the window
    }
    for (;;) {
        WaitForEvents(NextFrameAt());
        tasks_.RunPending();
        if (endCode_ != kNoEnd) {
            EndProcess(endCode_);
        }
        const std::int64_t now = SteadyMs();
        ShowWindowWhenAsked(now);
        if (FrameDue(now)) {
            ShowNewFrame(now);
        }
    }
}

// A program that cannot have its sound ends before it has a window; a
// trial window, never shown, tells whether the window is missing too.
std::unique_ptr<AudioDevice> DesktopBackend::OpenedSound()
{
    if (!audio_.valid()) {
        return nullptr;
    }
    OpenedAudio opened = audio_.get();
    if (!opened.device) {
        StartFailure failure{.noWindow = "", .soundCode = opened.exitCode};
        if (!DesktopWindow::Create(kInitialWidth, kInitialHeight)) {
            failure.noWindow = NoGraphicsModeOnThisDisplay();
        }
        EndStart(failure);
    }
    return std::move(opened.device);
}

// The window is made hidden: the title, place, grid and icon of the first
// steps apply to it before anyone sees it.
void DesktopBackend::OpenWindow()
{
    window_ = DesktopWindow::Create(kInitialWidth, kInitialHeight);
    if (!window_) {
        EndStart(StartFailure{.noWindow = NoGraphicsModeOnThisDisplay(), .soundCode = 0});
    }
    KeepGoingOnXErrors();
    SDL_StartTextInput();
    window_->SetTitle(CurrentTitle());
    showAtLatest_ = SteadyMs() + kShowAtLatestMs;
    windowExists_ = true;
    windowExists_.notify_all();
}

// Sleeps until an event, a wake-up from the logic or the moment, if any.
void DesktopBackend::WaitForEvents(std::int64_t until)
{
    SDL_Event event;
    const bool woken = until == kNever
        ? SDL_WaitEvent(&event) != 0
        : SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<std::int64_t>(until - SteadyMs(), 0, kLongestTimedWaitMs))) != 0;
    if (woken) {
        HandleEvent(event);
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event);
        }
    }
}

// Shown at its final size with its first frame drawn.
void DesktopBackend::ShowWindowWhenAsked(std::int64_t now)
{
    if (windowShown_ || !(showAsked_ || now >= showAtLatest_)) {
        return;
    }
    ShowNewFrame(now);
    window_->Show();
    window_->Redraw();
    windowShown_ = true;
    windowVisible_ = true;
    windowVisible_.notify_all();
}

std::int64_t DesktopBackend::NextFrameAt() const
{
    if (!windowShown_) {
        return showAtLatest_;
    }
    return frameWanted_ ? lastFrameAt_ + kFrameIntervalMs : kNever;
}

bool DesktopBackend::FrameDue(std::int64_t now) const
{
    return windowShown_ && frameWanted_ && now >= lastFrameAt_ + kFrameIntervalMs;
}

void DesktopBackend::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        EndProcess(0);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            EndProcess(0);
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_->Redraw();
        }
        break;
    case SDL_KEYDOWN:
        if (!errorBoxUp_) {
            HandleKeyDown(event.key);
        }
        break;
    case SDL_TEXTINPUT:
        if (!errorBoxUp_) {
            HandleTextInput(event.text.text);
        }
        break;
    default:
        break;
    }
}

void DesktopBackend::HandleKeyDown(const SDL_KeyboardEvent& key)
{
    const KeyDownResult result = MapKeyDown(key.keysym.sym, key.keysym.mod);
    switch (result.kind) {
    case KeyDownResult::Kind::Key:
        layer_->keys.Press(result.key);
        break;
    case KeyDownResult::Kind::ModifierAlone:
        if (key.repeat == 0) {
            layer_->keys.PressModifierAlone();
        }
        break;
    case KeyDownResult::Kind::Nothing:
        break;
    }
}

void DesktopBackend::HandleTextInput(const char* utf8)
{
    for (const std::string& key : MapTextInput(utf8)) {
        layer_->keys.Press(key);
    }
}

// The grid's changes are taken under its lock, and drawn after it.
void DesktopBackend::ShowNewFrame(std::int64_t now)
{
    lastFrameAt_ = now;
    frameWanted_ = false;
    std::vector<int> changedRows;
    {
        std::lock_guard lock(layer_->gridMutex);
        changedRows = frame_.TakeChanges(layer_->grid, layer_->fonts, layer_->screenFont);
    }
    window_->Present(frame_, changedRows);
}

void DesktopBackend::EndStart(const StartFailure& failure)
{
    ReportStartFailure(failure);
    EndProcess(StartFailureExitCode(failure));
}

// Open files are closed and the sound is cut off; the logic thread may be
// anywhere, so the process ends without unwinding it.
void DesktopBackend::EndProcess(int exitCode)
{
    if (layer_ != nullptr) {
        layer_->files.CloseAll();
    }
    if (feeder_) {
        feeder_->Stop();
    }
    _exit(exitCode);
}

// ---- the logic thread ---------------------------------------------------------

void DesktopBackend::WaitForWindow() const
{
    windowExists_.wait(false);
}

// A box stands over the window, so the window shows first.
void DesktopBackend::ShowWindowAndWait()
{
    AskToShowWindow();
    windowVisible_.wait(false);
}

// The logic's first wait: its first steps are done, the screen is drawn.
void DesktopBackend::AskToShowWindow()
{
    if (!showAsked_.load() && !showAsked_.exchange(true)) {
        WindowTasks::WakeWindowThread();
    }
}

std::int64_t DesktopBackend::NowMs()
{
    return SteadyMs();
}

void DesktopBackend::SleepMs(int ms, Waiting why)
{
    (void)why;
    AskToShowWindow();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Sleeps through the looks: a key press wakes the wait at once, and a close
// request ends the process from the window's thread.
void DesktopBackend::WaitUntil(std::optional<std::int64_t> until, Waiting why, const std::function<bool()>& over)
{
    (void)why;
    AskToShowWindow();
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> moment;
    if (until) {
        moment = Clock::time_point(std::chrono::milliseconds(*until));
    }
    for (;;) {
        const std::uint64_t seen = layer_->keys.Presses();
        if (over && over()) {
            return;
        }
        if (until && NowMs() >= *until) {
            return;
        }
        layer_->keys.WaitForPressAfter(seen, moment);
    }
}

// The window shows when the logic first waits; a timed wait counts from a
// window that is on the screen (the notice's 3 s are seen whole).
void DesktopBackend::BeforeTimedWait()
{
    ShowWindowAndWait();
}

std::tm DesktopBackend::LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string DesktopBackend::CurrentTitle()
{
    std::lock_guard lock(titleMutex_);
    return title_;
}

void DesktopBackend::TitleChanged(const Text& title)
{
    {
        std::lock_guard lock(titleMutex_);
        title_ = Cp1250ToUtf8(title);
    }
    tasks_.Post([this] { window_->SetTitle(CurrentTitle()); });
}

// Both wait for the window, so that every wait of the logic after them
// counts from a window that is there.
void DesktopBackend::PlaceWindow(int x, int y)
{
    WaitForWindow();
    tasks_.RunAndWait([&] { window_->PlaceOuterCorner(x, y); });
}

// The window gets a copy, so releasing the image leaves the icon.
void DesktopBackend::SetWindowIcon(int imageHandle)
{
    WaitForWindow();
    const Image* image = layer_->images.Find(imageHandle);
    if (image == nullptr) {
        return;
    }
    tasks_.RunAndWait([&, icon = IconForDesktop(*image)] { window_->SetIcon(icon); });
}

void DesktopBackend::GridResized()
{
    GridChanged();
}

// One wake-up for a run of changes: the window's thread takes the flag back
// when it brings the frame up to the grid.
void DesktopBackend::GridChanged()
{
    if (!frameWanted_.exchange(true)) {
        WindowTasks::WakeWindowThread();
    }
}

// Read here, on the logic thread, with the reader's own X connection: an
// owner that is slow or stopped holds up only the program's logic, while
// the window goes on drawing and a close still ends the program. A read
// between key checks ends as soon as a key waits in the buffer, so that
// the loop sees it at once however the owner behaves.
Text DesktopBackend::GetClipboardText(ClipboardWait wait)
{
    if (wait == ClipboardWait::Patient) {
        return ClipboardTextFromDesktop(clipboard_.ReadUtf8(kPatientClipboardRead));
    }
    return ClipboardTextFromDesktop(
        clipboard_.ReadUtf8(kBriefClipboardRead, [this] { return layer_->keys.Count() > 0; }));
}

// Written through SDL: its window then owns the clipboard and serves the
// text (the empty text included) to every reader, this program's too.
void DesktopBackend::SetClipboardText(const Text& text)
{
    // The clipboard is read through a connection of its own, which must find
    // the new owner at once, not the one before it.
    tasks_.RunAndWait([this, utf8 = ClipboardTextToDesktop(text)] {
        SDL_SetClipboardText(utf8.c_str());
        window_->SyncWithDisplay();
    });
}

void DesktopBackend::StartCommand(const Text& commandLine)
{
    children_.StartCommand(commandLine);
}

// The device gets nothing meanwhile; what it holds plays on.
void DesktopBackend::RunCommandAndWait(const Text& commandLine)
{
    if (feeder_) {
        feeder_->Pause();
    }
    children_.RunCommandAndWait(commandLine);
    if (feeder_) {
        feeder_->Resume();
    }
}

void DesktopBackend::StartTextEditor()
{
    children_.StartTextEditor();
}

void DesktopBackend::CloseTextEditor()
{
    children_.CloseTextEditor();
}

// The box blocks the thread that shows it until it is answered, so this
// thread shows it, not the window's: that one goes on taking events, and a
// close request ends the program even while the box is up. Keys pressed in
// the window meanwhile are dropped, as under any modal box.
bool DesktopBackend::AskContinue(int code, const Text& message, int line)
{
    const ErrorBoxText text = MakeErrorBoxText(code, message, line);
    ShowWindowAndWait();
    errorBoxUp_ = true;
    const bool goOn = AskContinueInBox(window_->Handle(), text);
    errorBoxUp_ = false;
    return goOn;
}

// The window's thread ends the process; this thread waits for that.
void DesktopBackend::EndProgram(int exitCode)
{
    endCode_ = exitCode;
    WindowTasks::WakeWindowThread();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}
