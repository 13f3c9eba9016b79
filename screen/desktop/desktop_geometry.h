// What the desktop tells about the room a window has: the work area (the
// screen less panels and docks) and the frame the window manager puts
// around the window, asked for before the window is first shown.
#pragma once

#include <SDL.h>

#include <optional>

#include "window_fit.h"

// The work area of the window's screen (_NET_WORKAREA), else the screen;
// nothing when SDL knows neither.
std::optional<PixelArea> WorkAreaOf(SDL_Window* window);

// The frame's sizes as the window manager reports them (_NET_FRAME_EXTENTS)
// for a window it shows; for a window not shown yet they are asked anew of
// a window manager that offers to tell them, as its hints are now (a
// resizable window may get a thicker frame), waiting a moment at most.
// Nothing without a window manager.
FrameExtents FrameExtentsOf(SDL_Window* window, bool shown);
