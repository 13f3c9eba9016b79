// The box a run-time error shows: "Unhandled Error #" and the number, the
// source line, the message and "Continue?", with Yes (Enter) and No (Esc).
#pragma once

#include <SDL.h>

#include <string>

struct ErrorBoxText {
    std::string title;     // UTF-8
    std::string message;   // UTF-8
};

// messageCp1250 is the error's message in the programs' code page.
ErrorBoxText MakeErrorBoxText(int code, const std::string& messageCp1250, int line);

// Shows the box modal to the window and waits for its answer; true for Yes.
// A box that cannot be shown, or is closed, counts as No. May be called from
// any thread: the box has a connection to the desktop of its own. It ends
// with the process, should the process end while it is up.
bool AskContinueInBox(SDL_Window* parent, const ErrorBoxText& text);
