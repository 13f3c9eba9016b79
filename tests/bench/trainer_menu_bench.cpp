// The built trainer seen from outside, under an X server, after the bare
// window of the same size (bare_window beside this program) in the same run:
//   - start-up: when its window is first seen, and when the main menu (the
//     bare window's first picture) is complete: the last drawing into the
//     window before it stays still, as the X server's damage reports tell,
//     so no picture is read back then;
//   - idle: the processor time it takes at the main menu over 10 s, and its
//     wake-ups (the context switches of all its threads);
//   - key to changed pixels: typed letters in the text-typing line (any key
//     in the bare window), each sent as a key event to the window and timed
//     until its echo shows;
//   - sending (the trainer alone): the processor time over 10 s of sending the typed letters
//     at 12 WPM with the echo (the send log, dodadorur.log beside the
//     trainer, gets the pass).
//
//   DISPLAY=... ALSOFT_DRIVERS=null trainer_menu_bench [trainer path]
//
// The trainer path defaults to ../bin/trainer beside this program's folder.
// OpenAL Soft's null output keeps the sound device's mixing out of a run
// without a sound card; leave it out to count it in.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_windows.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLookInterval = std::chrono::milliseconds(2);
constexpr auto kStillFor = std::chrono::milliseconds(500);
constexpr auto kGiveUpAfter = std::chrono::seconds(20);
constexpr double kIdleSeconds = 10;
constexpr int kLatencySamples = 30;
constexpr auto kBetweenKeys = std::chrono::milliseconds(150);

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<Window> FindWindowOf(Display* display, long pid)
{
    const std::vector<Window> windows = x_windows::WindowsOf(display, pid);
    return windows.empty() ? std::nullopt : std::optional<Window>(windows.front());
}

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// A band of the client area's pixel rows, the whole area when none given.
struct Band {
    int top = 0;
    int height = 0;   // 0: to the bottom
};

// The pixels of the band as they are on the screen now, with the length of
// one row in bytes.
std::vector<char> Picture(Display* display, Window window, Band band = {}, int* rowBytes = nullptr)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const int height = band.height > 0 ? band.height : attributes.height - band.top;
    XImage* image = XGetImage(display, window, 0, band.top, attributes.width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<char> pixels(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * image->height);
    if (rowBytes != nullptr) {
        *rowBytes = image->bytes_per_line;
    }
    XDestroyImage(image);
    return pixels;
}

// The rows in which two whole pictures differ.
Band ChangedBand(const std::vector<char>& before, const std::vector<char>& after, int rowBytes)
{
    const int rows = static_cast<int>(std::min(before.size(), after.size()) / rowBytes);
    int first = rows;
    int last = -1;
    for (int row = 0; row < rows; ++row) {
        if (std::memcmp(before.data() + row * rowBytes, after.data() + row * rowBytes, rowBytes) != 0) {
            first = std::min(first, row);
            last = row;
        }
    }
    return last < 0 ? Band{} : Band{first, last - first + 1};
}

// Every drawing into a window as it reaches the X server. Reading pictures
// back would cost the server more than the drawing being timed.
class DamageWatch {
public:
    DamageWatch(Display* display, Window window) : display_(display)
    {
        int errorBase = 0;
        if (XDamageQueryExtension(display_, &eventBase_, &errorBase) != 0) {
            damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
        }
        XFlush(display_);
    }
    ~DamageWatch()
    {
        if (damage_ != None) {
            XDamageDestroy(display_, damage_);
        }
    }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    bool Works() const { return damage_ != None; }

    // Waits until nothing was drawn for a while; the milliseconds from the
    // start to the last drawing, or nothing when none came.
    std::optional<double> LastDrawingBeforeStill(Clock::time_point started)
    {
        std::optional<double> last;
        auto stillSince = Clock::now();
        while (Clock::now() - stillSince < kStillFor) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == eventBase_ + XDamageNotify) {
                    last = MsSince(started);
                    stillSince = Clock::now();
                }
            }
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(kLookInterval.count()));
        }
        return last;
    }

private:
    Display* display_;
    int eventBase_ = 0;
    Damage damage_ = None;
};

// Each thread's processor time so far, by thread id, in seconds: the
// scheduler's own count in nanoseconds, as the tick-counted times in the
// stat files are too coarse for an idle program.
std::map<long, double> ThreadCpuSeconds(pid_t pid)
{
    std::map<long, double> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long runNanoseconds = 0;
        if (schedstat >> runNanoseconds) {
            threads[std::stol(task.path().filename().string())] = static_cast<double>(runNanoseconds) / 1e9;
        }
    }
    return threads;
}

double Total(const std::map<long, double>& threads)
{
    double total = 0;
    for (const auto& [thread, seconds] : threads) {
        total += seconds;
    }
    return total;
}

// The thread's name; the window's thread is the process's first.
std::string ThreadName(pid_t pid, long thread)
{
    if (thread == pid) {
        return "window";
    }
    std::ifstream comm("/proc/" + std::to_string(pid) + "/task/" + std::to_string(thread) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name + " (" + std::to_string(thread) + ")";
}

// Each thread's wake-ups so far, by thread id: its context switches, the
// voluntary ones (it slept and was woken) and the others alike.
std::map<long, long> ThreadWakeUps(pid_t pid)
{
    std::map<long, long> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream status(task.path() / "status");
        long switches = 0;
        std::string line;
        while (std::getline(status, line)) {
            if (line.find("ctxt_switches:") != std::string::npos) {
                switches += std::stol(line.substr(line.find(':') + 1));
            }
        }
        threads[std::stol(task.path().filename().string())] = switches;
    }
    return threads;
}

// The processor time and the wake-ups over the seconds, of the whole
// process and of each thread that took at least 0.05 % of a core or woke.
void PrintCpuOver(pid_t pid, double seconds, const char* what)
{
    const std::map<long, double> threadsBefore = ThreadCpuSeconds(pid);
    const std::map<long, long> wakeUpsBefore = ThreadWakeUps(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const std::map<long, double> threadsAfter = ThreadCpuSeconds(pid);
    const std::map<long, long> wakeUpsAfter = ThreadWakeUps(pid);
    const double used = Total(threadsAfter) - Total(threadsBefore);
    long wakeUps = 0;
    for (const auto& [thread, now] : wakeUpsAfter) {
        wakeUps += now - (wakeUpsBefore.contains(thread) ? wakeUpsBefore.at(thread) : 0);
    }
    std::printf("%s: %.3f s of CPU in %.0f s (%.3f %% of one core), %ld wake-ups; by thread:", what, used,
                seconds, 100 * used / seconds, wakeUps);
    for (const auto& [thread, now] : threadsAfter) {
        const auto earlier = threadsBefore.find(thread);
        const double threadUsed = now - (earlier == threadsBefore.end() ? 0 : earlier->second);
        const long threadWakeUps = wakeUpsAfter.contains(thread)
            ? wakeUpsAfter.at(thread) - (wakeUpsBefore.contains(thread) ? wakeUpsBefore.at(thread) : 0)
            : 0;
        if (threadUsed >= 0.0005 * seconds || threadWakeUps > 0) {
            std::printf(" %s %.3f %% %ld wake-ups;", ThreadName(pid, thread).c_str(), 100 * threadUsed / seconds,
                        threadWakeUps);
        }
    }
    std::printf("\n");
    std::fflush(stdout);
}

void SendKey(Display* display, Window window, KeySym symbol)
{
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, symbol);
    key.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    XFlush(display);
}

// Waits until the band's pixels differ from the ones given; the
// milliseconds it took, or nothing after a second.
std::optional<double> WaitForChange(Display* display, Window window, Band band, const std::vector<char>& before,
                                    Clock::time_point since)
{
    while (MsSince(since) < 1000) {
        if (Picture(display, window, band) != before) {
            return MsSince(since);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
}

// The folder this program lies in: test-bin, beside the programs' bin.
std::filesystem::path BenchFolder(const char* self)
{
    return std::filesystem::canonical(std::filesystem::path(self)).parent_path();
}

int Fail(pid_t child, const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 1;
}

// A program measured: the keys that lead from its first picture to a
// place where a typed letter echoes, and whether it then sends the letters.
struct Subject {
    const char* name;
    std::string path;
    std::vector<KeySym> toTyping;
    bool sends;
};

// The median, fastest and slowest milliseconds from a key to changed pixels.
std::optional<std::vector<double>> KeyLatencies(Display* display, Window window, DamageWatch& drawing,
                                                Clock::time_point started)
{
    // The first letter shows which rows the echo is on; only those are
    // looked at then, so the looking takes little of the X server's time.
    int rowBytes = 0;
    const std::vector<char> beforeFirst = Picture(display, window, {}, &rowBytes);
    SendKey(display, window, XK_x);
    drawing.LastDrawingBeforeStill(started);
    const Band echoRows = ChangedBand(beforeFirst, Picture(display, window), rowBytes);
    if (echoRows.height == 0) {
        return std::nullopt;
    }
    std::vector<double> latencies;
    for (int sample = 0; sample < kLatencySamples; ++sample) {
        const std::vector<char> before = Picture(display, window, echoRows);
        const auto sent = Clock::now();
        SendKey(display, window, XK_a + sample % 26);
        const std::optional<double> took = WaitForChange(display, window, echoRows, before, sent);
        if (!took) {
            return std::nullopt;
        }
        latencies.push_back(*took);
        std::this_thread::sleep_for(kBetweenKeys);
    }
    std::sort(latencies.begin(), latencies.end());
    return latencies;
}

int Measure(Display* display, const Subject& subject)
{
    std::printf("---- %s (%s)\n", subject.name, subject.path.c_str());
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(subject.path.c_str(), subject.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    std::optional<Window> window;
    while (!(window = FindWindowOf(display, child))) {
        if (Clock::now() - started > kGiveUpAfter) {
            return Fail(child, "the window was not made");
        }
        std::this_thread::sleep_for(kLookInterval);
    }
    DamageWatch drawing(display, *window);
    if (!drawing.Works()) {
        return Fail(child, "the X server reports no damage");
    }
    while (!Viewable(display, *window)) {
        if (Clock::now() - started > kGiveUpAfter) {
            return Fail(child, "the window did not appear");
        }
        std::this_thread::sleep_for(kLookInterval);
    }
    const double firstSeen = MsSince(started);
    const std::optional<double> complete = drawing.LastDrawingBeforeStill(started);
    if (!complete) {
        return Fail(child, "nothing was drawn into the window");
    }
    std::printf("start-up: window first seen at %.0f ms, picture complete at %.0f ms\n", firstSeen, *complete);

    PrintCpuOver(child, kIdleSeconds, "idle at the first picture");

    for (KeySym step : subject.toTyping) {
        SendKey(display, *window, step);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    drawing.LastDrawingBeforeStill(started);
    const std::optional<std::vector<double>> latencies = KeyLatencies(display, *window, drawing, started);
    if (!latencies) {
        return Fail(child, "a typed letter did not show within a second");
    }
    std::printf("key to changed pixels: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d keys)\n",
                (*latencies)[latencies->size() / 2], latencies->front(), latencies->back(), kLatencySamples);
    std::fflush(stdout);

    if (subject.sends) {
        // Enter ends the text, Enter leaves the beacon text empty, 12 WPM,
        // the text is sent, and a key starts the pass.
        for (KeySym step : {XK_Return, XK_Return, XK_1, XK_2, XK_t, XK_space}) {
            SendKey(display, *window, step);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        PrintCpuOver(child, kIdleSeconds, "sending at 12 WPM");
    }

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // T: text mode; Enter: the text is typed. Each letter then echoes.
    const Subject trainer{"trainer", argc > 1 ? argv[1] : (BenchFolder(argv[0]).parent_path() / "bin" / "trainer").string(), {XK_t, XK_Return},
                          true};
    const Subject bare{"bare window", (BenchFolder(argv[0]) / "bare_window").string(), {}, false};
    Display* display = x_windows::OpenDisplay();
    if (display == nullptr) {
        return 2;
    }
    int result = 0;
    for (const Subject* subject : {&bare, &trainer}) {
        result = std::max(result, Measure(display, *subject));
    }
    XCloseDisplay(display);
    return result;
}
