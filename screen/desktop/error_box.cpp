#include "error_box.h"

#include <array>

#include "code_page.h"

namespace {

constexpr int kYes = 1;
constexpr int kNo = 0;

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
    int pressed = kNo;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        return false;
    }
    return pressed == kYes;
}
