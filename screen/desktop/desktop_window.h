// The program's window: SDL2 with a double-buffered OpenGL context and a
// depth buffer, showing the text screen's frame as one streaming texture on
// one quad at its exact pixel size. A window whose natural size does not
// fit the desktop's work area shows the same frame scaled down to fit,
// smoothly, aspect kept, and may be resized by the user, the frame scaled
// with it. Used by the window's thread alone.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame.h"
#include "image.h"
#include "window_fit.h"

class DesktopWindow {
public:
    // The window, still hidden; nothing when that graphics mode cannot be had.
    static std::unique_ptr<DesktopWindow> Create(int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void Show();
    Uint32 Id() const;
    SDL_Window* Handle() const { return window_; }

    void SetTitle(const std::string& utf8);
    void SetIcon(const Image& image);
    // Puts the outer top-left corner, frame included, at the desktop pixel;
    // a window scaled down to fit is kept inside the work area.
    void PlaceOuterCorner(int x, int y);
    // Waits until the X server has handled every request sent through the
    // window's connection, so that a change made there (a new clipboard
    // owner) is seen at once through any other connection.
    void SyncWithDisplay();

    // Takes the frame's size as the client area's natural size and draws
    // it, once the window shows. The texture is the frame's only whole
    // picture: the cell rows that changed are drawn and uploaded one by one
    // (every row for a new size), and nothing is drawn when none changed.
    void Present(ScreenFrame& frame, const std::vector<int>& changedRows);
    // Draws the frame anew at the client area's size, as it is now.
    void Redraw();

private:
    DesktopWindow(SDL_Window* window, SDL_GLContext context);
    void FitToDesktop();
    void KeepInsideWorkArea();
    void MoveOuterCornerTo(PixelPoint corner);
    void UseSmoothScaling(bool smooth);
    void DrawInPixelsOf(PixelSize client);
    void DrawQuad(const PixelArea& drawn);
    void UploadRows(ScreenFrame& frame, const std::vector<int>& rows);

    SDL_Window* window_;
    SDL_GLContext context_;
    unsigned texture_ = 0;
    bool textureSized_ = false;
    bool shown_ = false;
    bool smooth_ = false;
    PixelSize natural_;                       // the frame's size
    bool scaled_ = false;                     // the natural size does not fit
    PixelArea workArea_;                      // as found when scaled
    FrameExtents frameExtents_;               // as found when scaled
    std::optional<PixelPoint> askedCorner_;   // the outer corner asked for
};
