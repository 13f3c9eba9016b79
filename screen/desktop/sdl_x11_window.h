// The X11 display and window behind an SDL window, for what SDL does not
// offer: properties, the window manager's answers, WM_NAME.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

#include <optional>

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

// Nothing under another video driver than X11's.
std::optional<X11Window> X11WindowOf(SDL_Window* window);
