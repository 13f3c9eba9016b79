// The built trainer seen from outside, under an X server:
//   - start-up: when its window is first seen, and when the main menu is
//     complete (the last change of the picture before it stays still);
//   - idle: the processor time it takes at the main menu over 10 s;
//   - key to changed pixels: typed letters in the text-typing line, each
//     sent as a key event to the window and timed until its echo shows;
//   - sending: the processor time over 10 s of sending the typed letters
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

// The processor time of a process or one of its threads so far, in
// seconds, from its stat file.
double CpuSecondsOf(const std::filesystem::path& statFile)
{
    std::ifstream stat(statFile);
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            utime = std::stoll(field);
        } else if (index == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuSeconds(pid_t pid)
{
    return CpuSecondsOf("/proc/" + std::to_string(pid) + "/stat");
}

// Each thread's processor time so far, by thread id.
std::map<long, double> ThreadCpuSeconds(pid_t pid)
{
    std::map<long, double> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        threads[std::stol(task.path().filename().string())] = CpuSecondsOf(task.path() / "stat");
    }
    return threads;
}

// The processor time over the seconds, of the whole process and of each
// thread that took any: the window's thread is the process's first.
void PrintCpuOver(pid_t pid, double seconds, const char* what)
{
    const double before = CpuSeconds(pid);
    const std::map<long, double> threadsBefore = ThreadCpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double used = CpuSeconds(pid) - before;
    std::printf("%s: %.3f s of CPU in %.0f s (%.2f %% of one core); by thread:", what, used, seconds,
                100 * used / seconds);
    for (const auto& [thread, now] : ThreadCpuSeconds(pid)) {
        const auto earlier = threadsBefore.find(thread);
        const double threadUsed = now - (earlier == threadsBefore.end() ? 0 : earlier->second);
        if (threadUsed > 0) {
            std::printf(" %s %.2f %%", thread == pid ? "window" : std::to_string(thread).c_str(),
                        100 * threadUsed / seconds);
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

// Waits until the picture has stayed the same for a while; gives the
// milliseconds from the start to its last change.
double WaitUntilStill(Display* display, Window window, Clock::time_point started)
{
    std::vector<char> last = Picture(display, window);
    double lastChange = MsSince(started);
    auto stillSince = Clock::now();
    while (Clock::now() - stillSince < kStillFor) {
        std::this_thread::sleep_for(kLookInterval);
        std::vector<char> now = Picture(display, window);
        if (now != last) {
            last = std::move(now);
            lastChange = MsSince(started);
            stillSince = Clock::now();
        }
    }
    return lastChange;
}

std::string DefaultTrainer(const char* self)
{
    const std::filesystem::path bench = std::filesystem::canonical(std::filesystem::path(self));
    return (bench.parent_path().parent_path() / "bin" / "trainer").string();
}

int Fail(pid_t child, const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string trainer = argc > 1 ? argv[1] : DefaultTrainer(argv[0]);
    Display* display = x_windows::OpenDisplay();
    if (display == nullptr) {
        return 2;
    }

    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(trainer.c_str(), trainer.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    std::optional<Window> window;
    while (!(window = FindWindowOf(display, child))
           || !Viewable(display, *window)) {
        if (Clock::now() - started > kGiveUpAfter) {
            return Fail(child, "the trainer's window did not appear");
        }
        std::this_thread::sleep_for(kLookInterval);
    }
    const double firstSeen = MsSince(started);
    const double menuComplete = WaitUntilStill(display, *window, started);
    std::printf("start-up: window first seen at %.0f ms, main menu complete at %.0f ms\n", firstSeen,
                menuComplete);

    PrintCpuOver(child, kIdleSeconds, "idle at the main menu");

    // T: text mode; Enter: the text is typed. Each letter then echoes.
    for (KeySym step : {XK_t, XK_Return}) {
        SendKey(display, *window, step);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    WaitUntilStill(display, *window, started);

    // The first letter shows which rows the echo is on; only those are
    // looked at then, so the looking takes little of the X server's time.
    int rowBytes = 0;
    const std::vector<char> beforeFirst = Picture(display, *window, {}, &rowBytes);
    SendKey(display, *window, XK_x);
    WaitUntilStill(display, *window, started);
    const Band echoRows = ChangedBand(beforeFirst, Picture(display, *window), rowBytes);
    if (echoRows.height == 0) {
        return Fail(child, "a typed letter did not show");
    }
    std::vector<double> latencies;
    for (int sample = 0; sample < kLatencySamples; ++sample) {
        const std::vector<char> before = Picture(display, *window, echoRows);
        const auto sent = Clock::now();
        SendKey(display, *window, XK_a + sample % 26);
        const std::optional<double> took = WaitForChange(display, *window, echoRows, before, sent);
        if (!took) {
            return Fail(child, "a typed letter did not show within a second");
        }
        latencies.push_back(*took);
        std::this_thread::sleep_for(kBetweenKeys);
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("key to changed pixels: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d keys)\n",
                latencies[latencies.size() / 2], latencies.front(), latencies.back(), kLatencySamples);
    std::fflush(stdout);

    // Enter ends the text, Enter leaves the beacon text empty, 12 WPM, the
    // text is sent, and a key starts the pass.
    for (KeySym step : {XK_Return, XK_Return, XK_1, XK_2, XK_t, XK_space}) {
        SendKey(display, *window, step);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    PrintCpuOver(child, kIdleSeconds, "sending at 12 WPM");

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
