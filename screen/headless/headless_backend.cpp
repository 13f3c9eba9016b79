/*
 * Implements the backend with a simulated clock kept in State: time moves only when the logic
 * sleeps, and AdvanceTo walks it forward, carrying out scripted timed events and audio service
 * ticks in time order. Keys from the script enter the layer's key buffer at those moments, at
 * sleeps that wait for something other than time, or before numbered key checks. The other backend
 * calls are recorded for the test and answered from scripted values. Attach must come before any
 * backend call, since State reaches the layer only through that pointer. A run ends by throwing
 * ProgramEnded or ScriptUsedUp.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "headless.h"
#include "simulated_audio_device.h"

namespace {

// The simulated sound thread feeds the device this often: well within a
// block (93 ms), as the desktop's sound thread does (every 10 ms, every
// 40 ms while the device is full), so the device never runs dry.
constexpr std::int64_t kServiceIntervalMs = 32;
// Ten hours in milliseconds.
constexpr std::int64_t kDefaultTimeLimitMs = 10LL * 60 * 60 * 1000;

enum class EventKind { Key, Modifier, Close };

struct TimedEvent {
    std::int64_t atMs;
    EventKind kind;
    Text key;
};

// Fields not set here stay zero; runs without SetLocalTime all start from this moment.
std::tm DefaultLocalStart()
{
    std::tm start{};
    start.tm_year = 2015 - 1900;
    start.tm_mon = 0;
    start.tm_mday = 1;
    start.tm_hour = 12;
    return start;
}

}  // namespace

struct HeadlessBackend::State {
    Layer* layer = nullptr;
    std::int64_t nowMs = 0;
    // The first service tick falls one interval in, at 32 ms, not at 0.
    std::int64_t nextServiceMs = kServiceIntervalMs;
    SimulatedAudioDevice device{nowMs};

    // The script
    std::vector<TimedEvent> events;   // in time order, equal times in script order
    std::deque<Text> keysWhenWaiting;
    // Keyed by the number of the ReadKeyNoWait call, counted from 1; several keys for one call are
    // pressed in order.
    std::map<int, std::vector<Text>> keysBeforeCheck;
    std::deque<bool> answers;
    std::tm localStart = DefaultLocalStart();
    Text clipboard;
    std::map<int, Text> clipboardAtRead;
    std::int64_t timeLimitMs = kDefaultTimeLimitMs;
    std::function<void(Layer&, Waiting)> look;

    // What the run did
    std::vector<ToneRecord> tones;
    std::vector<Text> commands;
    std::vector<ErrorBoxRecord> errorBoxes;
    Text title;
    std::optional<std::pair<int, int>> place;
    std::vector<std::optional<Image>> icons;
    std::vector<Text> calls;
    int keyChecks = 0;
    std::vector<ClipboardWait> clipboardWaits;

    void AddEvent(TimedEvent event)
    {
        // upper_bound places the event after any others at the same time, so KeyAt(100, a) then
        // KeyAt(100, b) presses a before b.
        const auto after = std::upper_bound(events.begin(), events.end(), event.atMs,
                                            [](std::int64_t at, const TimedEvent& e) { return at < e.atMs; });
        events.insert(after, std::move(event));
    }

    // Moves the clock to the moment, carrying out every timed event and
    // service tick on the way in time order.
    void AdvanceTo(std::int64_t moment)
    {
        for (;;) {
            // An event wins a tie with a service tick: an event at 64 ms is carried out before the
            // tick at 64 ms.
            const bool eventNext = !events.empty() && events.front().atMs <= nextServiceMs;
            const std::int64_t next = eventNext ? events.front().atMs : nextServiceMs;
            if (next > moment) {
                break;
            }
            // The clock never runs back: an event scheduled before the current time fires at the
            // current time.
            nowMs = std::max(nowMs, next);
            if (eventNext) {
                TimedEvent event = std::move(events.front());
                events.erase(events.begin());
                Carry(event);
            } else {
                nextServiceMs += kServiceIntervalMs;
                // Each tick lets the tone queue feed the simulated device at this simulated
                // moment.
                layer->tones.Feed(device);
            }
        }
        // The clock ends exactly at the moment, even when no event or tick fell on it.
        nowMs = std::max(nowMs, moment);
    }

    void Carry(const TimedEvent& event)
    {
        switch (event.kind) {
        case EventKind::Key: layer->keys.Press(event.key); break;
        case EventKind::Modifier: layer->keys.PressModifierAlone(); break;
        case EventKind::Close:
            // The window's close request takes the program's end path.
            layer->files.CloseAll();
            // The throw leaves AdvanceTo and every caller above it, ending the run with exit code
            // 0.
            throw ProgramEnded{0};
        }
    }

    // A wait for a key that no scripted press can end would last for ever.
    bool KeysLeft() const
    {
        // Any timed event counts, close and modifier events included, since each still lies ahead
        // on the clock.
        return !keysWhenWaiting.empty() || !events.empty();
    }
};

HeadlessBackend::HeadlessBackend() : state_(std::make_unique<State>()) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Attach(Layer& layer)
{
    state_->layer = &layer;
}

// ---- the script

void HeadlessBackend::KeyAt(std::int64_t ms, const Text& key)
{
    state_->AddEvent({ms, EventKind::Key, key});
}

void HeadlessBackend::ModifierAt(std::int64_t ms)
{
    state_->AddEvent({ms, EventKind::Modifier, {}});
}

void HeadlessBackend::KeyWhenWaiting(const Text& key)
{
    state_->keysWhenWaiting.push_back(key);
}

void HeadlessBackend::TypeWhenWaiting(const Text& bytes)
{
    for (char byte : bytes) {
        // "ab" becomes two keys, handed over at two separate waits.
        KeyWhenWaiting(Text(1, byte));
    }
}

void HeadlessBackend::KeyBeforeKeyCheck(int n, const Text& key)
{
    state_->keysBeforeCheck[n].push_back(key);
}

void HeadlessBackend::CloseAt(std::int64_t ms)
{
    state_->AddEvent({ms, EventKind::Close, {}});
}

void HeadlessBackend::AnswerErrorBoxes(std::initializer_list<bool> answers)
{
    state_->answers.insert(state_->answers.end(), answers);
}

void HeadlessBackend::SetLocalTime(const std::tm& start)
{
    state_->localStart = start;
}

void HeadlessBackend::SetClipboard(const Text& text)
{
    state_->clipboard = text;
}

void HeadlessBackend::ClipboardAtRead(int n, const Text& text)
{
    state_->clipboardAtRead[n] = text;
}

void HeadlessBackend::SetTimeLimit(std::int64_t ms)
{
    state_->timeLimitMs = ms;
}

void HeadlessBackend::OnSleep(std::function<void(Layer&, Waiting)> look)
{
    state_->look = std::move(look);
}

// ---- what the run did

const std::vector<ToneRecord>& HeadlessBackend::Tones() const { return state_->tones; }
const std::vector<Text>& HeadlessBackend::Commands() const { return state_->commands; }
const std::vector<ErrorBoxRecord>& HeadlessBackend::ErrorBoxes() const { return state_->errorBoxes; }
const Text& HeadlessBackend::Title() const { return state_->title; }
std::optional<std::pair<int, int>> HeadlessBackend::WindowPlace() const { return state_->place; }
int HeadlessBackend::IconsSet() const { return static_cast<int>(state_->icons.size()); }
const std::vector<std::optional<Image>>& HeadlessBackend::Icons() const { return state_->icons; }
const std::vector<Text>& HeadlessBackend::Calls() const { return state_->calls; }
int HeadlessBackend::KeyChecks() const { return state_->keyChecks; }
const std::vector<ClipboardWait>& HeadlessBackend::ClipboardWaits() const { return state_->clipboardWaits; }
Text HeadlessBackend::Clipboard() const { return state_->clipboard; }

// ---- Backend

std::int64_t HeadlessBackend::NowMs()
{
    // Carries out events already due at the current time without moving the clock.
    state_->AdvanceTo(state_->nowMs);
    return state_->nowMs;
}

// Order matters: due events fire first, the look sees the screen before the clock moves, and the
// time limit is checked before any key is handed over. Any wait but ForTime takes one queued key
// per sleep; a wait ForKey with nothing left in the script would never end, so it stops the run. A
// negative ms is treated as 0.
void HeadlessBackend::SleepMs(int ms, Waiting why)
{
    State& s = *state_;
    s.AdvanceTo(s.nowMs);
    if (s.look) {
        s.look(*s.layer, why);
    }
    if (s.nowMs >= s.timeLimitMs) {
        throw ScriptUsedUp{};
    }
    if (why != Waiting::ForTime && !s.keysWhenWaiting.empty()) {
        s.layer->keys.Press(s.keysWhenWaiting.front());
        s.keysWhenWaiting.pop_front();
    } else if (why == Waiting::ForKey && !s.KeysLeft()) {
        throw ScriptUsedUp{};
    }
    s.AdvanceTo(s.nowMs + std::max(0, ms));
}

std::tm HeadlessBackend::LocalTime()
{
    std::tm start = state_->localStart;
    // timegm and gmtime_r treat the start as UTC both ways, so no time zone or daylight saving
    // enters; only whole simulated seconds count, so 90 500 ms adds 90 s.
    const std::time_t seconds = timegm(&start) + static_cast<std::time_t>(NowMs() / 1000);
    std::tm local{};
    gmtime_r(&seconds, &local);
    return local;
}

void HeadlessBackend::TitleChanged(const Text& title)
{
    state_->title = title;
    state_->calls.push_back("title");
}

void HeadlessBackend::PlaceWindow(int x, int y)
{
    state_->place = std::pair{x, y};
    state_->calls.push_back("place " + std::to_string(x) + " " + std::to_string(y));
}

// The desktop window takes a copy of the image, so the record does too.
void HeadlessBackend::SetWindowIcon(int imageHandle)
{
    State& s = *state_;
    // An unknown handle is recorded as an icon without image rather than skipped, so IconsSet
    // still counts the call.
    const Image* image = s.layer->images.Find(imageHandle);
    if (image == nullptr) {
        s.icons.push_back(std::nullopt);
        s.calls.push_back("icon without image");
        return;
    }
    s.icons.push_back(*image);
    s.calls.push_back("icon " + std::to_string(image->width) + "x" + std::to_string(image->height));
}

// No window to size: the grid itself is what the tests look at. The record
// tells which cells the window would take its size from.
void HeadlessBackend::GridResized()
{
    const Layer& layer = *state_->layer;
    const Text font = layer.screenFont == FontBank::kBuiltIn ? "built-in font" : "loaded font";
    state_->calls.push_back("grid " + std::to_string(layer.grid.Columns()) + "x" + std::to_string(layer.grid.Rows()) +
                            ", " + font);
}

// The simulated clipboard answers at once, however patient the read.
Text HeadlessBackend::GetClipboardText(ClipboardWait wait)
{
    State& s = *state_;
    s.clipboardWaits.push_back(wait);
    // The read number includes this call, so ClipboardAtRead(1, t) takes effect at the first read,
    // and the text stays for later reads.
    const auto arriving = s.clipboardAtRead.find(static_cast<int>(s.clipboardWaits.size()));
    if (arriving != s.clipboardAtRead.end()) {
        s.clipboard = arriving->second;
    }
    return s.clipboard;
}

void HeadlessBackend::SetClipboardText(const Text& text)
{
    state_->clipboard = text;
}

void HeadlessBackend::StartCommand(const Text& commandLine)
{
    state_->commands.push_back("start " + commandLine);
}

void HeadlessBackend::RunCommandAndWait(const Text& commandLine)
{
    state_->commands.push_back("wait " + commandLine);
}

void HeadlessBackend::StartTextEditor()
{
    state_->commands.push_back("editor start");
}

void HeadlessBackend::CloseTextEditor()
{
    state_->commands.push_back("editor close");
}

bool HeadlessBackend::AskContinue(int code, const Text& message, int line)
{
    State& s = *state_;
    s.errorBoxes.push_back({code, message, line});
    s.calls.push_back("error box " + std::to_string(code));
    // With no scripted answers left every box is answered Yes.
    if (s.answers.empty()) {
        return true;
    }
    const bool answer = s.answers.front();
    s.answers.pop_front();
    return answer;
}

void HeadlessBackend::ToneQueued(double frequency, double ticks)
{
    // The tone is stamped with the simulated time at which the layer queued it.
    state_->tones.push_back({frequency, ticks, state_->nowMs});
    state_->calls.push_back("tone");
}

void HeadlessBackend::EndProgram(int exitCode)
{
    throw ProgramEnded{exitCode};
}

void HeadlessBackend::BeforeKeyCheck()
{
    State& s = *state_;
    // Events already due come first, then the keys scripted for this check; the count rises before
    // the lookup, so the first check is number 1.
    s.AdvanceTo(s.nowMs);
    const auto pressed = s.keysBeforeCheck.find(++s.keyChecks);
    if (pressed != s.keysBeforeCheck.end()) {
        for (const Text& key : pressed->second) {
            s.layer->keys.Press(key);
        }
    }
}
