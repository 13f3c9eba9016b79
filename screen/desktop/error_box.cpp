#include "error_box.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>

#include "code_page.h"

namespace {

constexpr int kYes = 1;
constexpr int kNo = 0;

// SDL shows the box from a child process it forks. When a close request
// ends this program while the box is up, that child must end too, or the
// box would stay on the desktop with no program behind it.
std::atomic<bool> showingBox{false};
pid_t ourProcess = 0;

// Runs in the child right after the fork, where only system calls are safe.
// SIGKILL, because the child inherits SDL's SIGTERM handler, which would
// only queue a quit event there.
void EndWithUs()
{
    if (showingBox) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != ourProcess) {
            _exit(0);   // we ended before the tie was made
        }
    }
}

void TieBoxProcessToOurs()
{
    static std::once_flag tied;
    std::call_once(tied, [] {
        ourProcess = getpid();
        pthread_atfork(nullptr, nullptr, EndWithUs);
    });
}

}  // namespace

ErrorBoxText MakeErrorBoxText(int code, const std::string& messageCp1250, int line)
{
    return ErrorBoxText{
        "Unhandled Error #" + std::to_string(code),
        "Line: " + std::to_string(line) + "\n" + Cp1250ToUtf8(messageCp1250) + "\nContinue?",
    };
}

bool AskContinueInBox(SDL_Window* parent, const ErrorBoxText& text)
{
    const std::array<SDL_MessageBoxButtonData, 2> buttons = {{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
    }};
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_ERROR, parent, text.title.c_str(), text.message.c_str(),
        static_cast<int>(buttons.size()), buttons.data(), nullptr,
    };
    TieBoxProcessToOurs();
    int pressed = kNo;
    showingBox = true;
    const bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
    showingBox = false;
    return shown && pressed == kYes;
}
