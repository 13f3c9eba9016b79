// The headless backend: the layer's operations with no window, device or X
// server. A simulated clock (waits and tone holds advance it at once),
// scripted keys, a simulated audio device with a recording of every piece,
// an in-memory clipboard, recorded commands and scripted answers to the
// error box. The programs' logic runs on the test's own thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend.h"
#include "layer.h"

// Thrown by EndProgram inside a headless run; HeadlessSession::Run catches it.
struct ProgramEnded {
    int exitCode;
};

// Thrown when the logic waits for a key that the script no longer holds,
// or when the run passes its time limit; HeadlessSession::Run catches it.
struct ScriptUsedUp {};

struct ToneRecord {
    double frequency;
    double ticks;
    std::int64_t atMs;   // simulated time of the PlayTone call
    bool operator==(const ToneRecord&) const = default;
};

struct ErrorBoxRecord {
    int code;
    Text message;
    int line;
};

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    // ---- the script
    // A key press at a simulated time (ms since the start of the run).
    void KeyAt(std::int64_t ms, const Text& key);
    void ModifierAt(std::int64_t ms);           // Shift, Ctrl or Alt alone
    // Keys handed over one at a time, in order, each the next time the logic
    // waits for a key press (ReadKeys, InputLine or WaitForKey sleeping).
    void KeyWhenWaiting(const Text& key);
    void TypeWhenWaiting(const Text& bytes);     // each byte one key
    // A key pressed just before the logic's n-th ReadKeyNoWait call (from 1).
    void KeyBeforeKeyCheck(int n, const Text& key);
    void CloseAt(std::int64_t ms);               // the window's close request
    // Answers to the error box in order (true: Yes); Yes when none is left.
    void AnswerErrorBoxes(std::initializer_list<bool> answers);
    // The local time at simulated 0; it runs on with the simulated clock.
    void SetLocalTime(const std::tm& start);
    void SetClipboard(const Text& text);
    // Clipboard text that arrives at the n-th GetClipboardText call (from 1).
    void ClipboardAtRead(int n, const Text& text);
    // The longest simulated run before the run is stopped (an endless
    // beacon, say); default ten hours.
    void SetTimeLimit(std::int64_t ms);
    // Called with the layer whenever the logic sleeps, before the clock
    // moves: a place to look at the screen between steps.
    void OnSleep(std::function<void(Layer&, Waiting)> look);

    // ---- what the run did
    const std::vector<ToneRecord>& Tones() const;
    // Commands in order: "start <line>", "wait <line>", "editor start",
    // "editor close".
    const std::vector<Text>& Commands() const;
    const std::vector<ErrorBoxRecord>& ErrorBoxes() const;
    const Text& Title() const;                   // code page 1250 bytes
    std::optional<std::pair<int, int>> WindowPlace() const;
    int IconsSet() const;
    // The image of each icon set, as its handle named it at that moment;
    // nothing for a handle that named no image.
    const std::vector<std::optional<Image>>& Icons() const;
    // What the layer told the machine, in order: "title", "tone",
    // "place X Y", "grid CxR, built-in font" or "grid CxR, loaded font",
    // "icon WxH" (or "icon without image") and "error box CODE".
    const std::vector<Text>& Calls() const;
    int KeyChecks() const;                       // ReadKeyNoWait calls so far
    // How each GetClipboardText call asked to wait, in order.
    const std::vector<ClipboardWait>& ClipboardWaits() const;
    Text Clipboard() const;

    // ---- Backend
    std::int64_t NowMs() override;
    void SleepMs(int ms, Waiting why) override;
    std::tm LocalTime() override;
    void TitleChanged(const Text& title) override;
    void PlaceWindow(int x, int y) override;
    void SetWindowIcon(int imageHandle) override;
    void GridResized() override;
    Text GetClipboardText(ClipboardWait wait) override;
    void SetClipboardText(const Text& text) override;
    void StartCommand(const Text& commandLine) override;
    void RunCommandAndWait(const Text& commandLine) override;
    void StartTextEditor() override;
    void CloseTextEditor() override;
    bool AskContinue(int code, const Text& message, int line) override;
    void ToneQueued(double frequency, double ticks) override;
    [[noreturn]] void EndProgram(int exitCode) override;
    void BeforeKeyCheck() override;

    void Attach(Layer& layer);                   // HeadlessSession does this

private:
    struct State;
    std::unique_ptr<State> state_;
};

// One headless run: a fresh layer on a headless backend, installed as the
// layer of this thread's program, with the working directory of the run.
class HeadlessSession {
public:
    explicit HeadlessSession(std::filesystem::path workingDirectory = std::filesystem::current_path());
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessBackend& machine();
    Layer& layer();

    // Runs the logic until it ends the program (its exit code) or until the
    // script is used up while the logic waits for a key, or the time limit
    // passes (nullopt). The screen and the records stay for inspection.
    std::optional<int> Run(const std::function<void()>& logic);

    // The text of a grid row as bytes.
    Text RowText(int row) const;

private:
    HeadlessBackend machine_;
    Layer layer_;
    std::filesystem::path previousDirectory_;
};
