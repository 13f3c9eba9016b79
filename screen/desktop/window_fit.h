// How a window too big for the desktop still shows all of its frame: the
// client size that fits the work area, frame and caption included, the
// outer corner that keeps it there, and where in the client area the frame
// is drawn, scaled with the aspect kept.
#pragma once

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelArea&) const = default;
};

// The window manager's frame around the client area.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// True when the window at its natural size, frame included, fits the area.
bool FitsArea(PixelSize natural, const FrameExtents& frame, const PixelArea& area);

// The client size scaled down by the largest factor that puts the whole
// window inside the area, aspect kept; at least one pixel a side.
PixelSize ScaledToFit(PixelSize natural, const FrameExtents& frame, const PixelArea& area);

// The outer corner nearest the asked one at which a window of that outer
// size lies inside the area (at its top-left when it is larger).
PixelPoint CornerInside(PixelPoint asked, PixelSize outer, const PixelArea& area);

// The largest rectangle of the frame's aspect inside the client area,
// centred: the whole client area when that has the frame's size.
PixelArea FrameRectangle(PixelSize frame, PixelSize client);
