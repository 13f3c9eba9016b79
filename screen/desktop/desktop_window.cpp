#include "desktop_window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <optional>

#include "desktop_geometry.h"
#include "frame.h"
#include "sdl_x11_window.h"
#include "x11_windows.h"

namespace {

constexpr int kMinimumDepthBits = 16;
// The window manager reports the frame's sizes only some time after the
// window is mapped.
constexpr int kBorderLookups = 50;
constexpr int kBorderLookupMs = 20;
// A window scaled down to fit may be made smaller still by the user, down
// to this share of the frame's size a side.
constexpr int kSmallestShare = 4;

void AskForGraphicsMode()
{
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kMinimumDepthBits);
}

bool GotGraphicsMode()
{
    int doubleBuffered = 0;
    int depthBits = 0;
    return SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffered) == 0 && doubleBuffered == 1
        && SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits >= kMinimumDepthBits;
}

struct Borders {
    int top = 0;
    int left = 0;
};

Borders FrameBorders(SDL_Window* window)
{
    Borders borders;
    int bottom = 0;
    int right = 0;
    for (int lookup = 0; lookup < kBorderLookups; ++lookup) {
        if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &bottom, &right) == 0) {
            return borders;
        }
        SDL_PumpEvents();
        SDL_Delay(kBorderLookupMs);
    }
    return Borders{};   // no window manager frame
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Create(int width, int height)
{
    AskForGraphicsMode();
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr || !GotGraphicsMode()) {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context));
}

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context)
{
    SDL_GL_SetSwapInterval(0);
    SDL_GetWindowSize(window_, &natural_.width, &natural_.height);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

DesktopWindow::~DesktopWindow()
{
    glDeleteTextures(1, &texture_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void DesktopWindow::Show()
{
    SDL_ShowWindow(window_);
    shown_ = true;
}

Uint32 DesktopWindow::Id() const
{
    return SDL_GetWindowID(window_);
}

// SDL gives WM_NAME the UTF-8 bytes as if they were Latin-1; clients that
// read only WM_NAME would show "OktatÃ³".
void DesktopWindow::SetTitle(const std::string& utf8)
{
    SDL_SetWindowTitle(window_, utf8.c_str());
    if (const std::optional<X11Window> x11 = X11WindowOf(window_)) {
        x11_windows::SetLegacyWindowName(x11->display, x11->window, utf8);
    }
}

void DesktopWindow::SetIcon(const Image& image)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }
}

void DesktopWindow::PlaceOuterCorner(int x, int y)
{
    askedCorner_ = PixelPoint{x, y};
    if (scaled_) {
        KeepInsideWorkArea();
    } else {
        MoveOuterCornerTo(*askedCorner_);
    }
}

// SDL places the client area; the frame's sizes turn that into the outer
// corner. A hidden window has no frame yet: the window manager puts the
// frame's corner where the window stands when it first shows it.
void DesktopWindow::MoveOuterCornerTo(PixelPoint corner)
{
    const Borders borders = shown_ ? FrameBorders(window_) : Borders{};
    SDL_SetWindowPosition(window_, corner.x + borders.left, corner.y + borders.top);
}

// Where the natural size fits, the window keeps it and its fixed size, as
// the frame is pixel-exact only there. Made resizable, the window may get a
// thicker frame, so the frame's sizes are asked again.
void DesktopWindow::FitToDesktop()
{
    const std::optional<PixelArea> workArea = WorkAreaOf(window_);
    SDL_SetWindowResizable(window_, SDL_FALSE);
    frameExtents_ = FrameExtentsOf(window_, shown_);
    scaled_ = workArea && !FitsArea(natural_, frameExtents_, *workArea);
    if (!scaled_) {
        SDL_SetWindowSize(window_, natural_.width, natural_.height);
        return;
    }
    workArea_ = *workArea;
    SDL_SetWindowMinimumSize(window_, std::max(1, natural_.width / kSmallestShare),
                             std::max(1, natural_.height / kSmallestShare));
    SDL_SetWindowResizable(window_, SDL_TRUE);
    frameExtents_ = FrameExtentsOf(window_, shown_);
    const PixelSize client = ScaledToFit(natural_, frameExtents_, workArea_);
    SDL_SetWindowSize(window_, client.width, client.height);
    KeepInsideWorkArea();
}

void DesktopWindow::KeepInsideWorkArea()
{
    if (!askedCorner_) {
        return;
    }
    PixelSize outer;
    SDL_GetWindowSize(window_, &outer.width, &outer.height);
    outer.width += frameExtents_.left + frameExtents_.right;
    outer.height += frameExtents_.top + frameExtents_.bottom;
    MoveOuterCornerTo(CornerInside(*askedCorner_, outer, workArea_));
}

// A frame of a new size has every row changed.
void DesktopWindow::Present(ScreenFrame& frame, const std::vector<int>& changedRows)
{
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (frame.Width() != natural_.width || frame.Height() != natural_.height || !textureSized_) {
        natural_ = PixelSize{frame.Width(), frame.Height()};
        FitToDesktop();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame.Width(), frame.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        textureSized_ = true;
    } else if (changedRows.empty()) {
        return;
    }
    UploadRows(frame, changedRows);
    if (shown_) {
        Redraw();
    }
}

void DesktopWindow::UploadRows(ScreenFrame& frame, const std::vector<int>& rows)
{
    for (const int row : rows) {
        const Image& pixels = frame.DrawRow(row);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, frame.Top(row), pixels.width, pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.rgba.data());
    }
}

void DesktopWindow::Redraw()
{
    PixelSize client;
    SDL_GL_GetDrawableSize(window_, &client.width, &client.height);
    const PixelArea drawn = FrameRectangle(natural_, client);
    DrawInPixelsOf(client);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, texture_);
    UseSmoothScaling(drawn.width != natural_.width || drawn.height != natural_.height);
    DrawQuad(drawn);
    SDL_GL_SwapWindow(window_);
}

// x to the right and y down, one unit a pixel of the client area.
void DesktopWindow::DrawInPixelsOf(PixelSize client)
{
    glViewport(0, 0, client.width, client.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, client.width, client.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The whole texture on the rectangle.
void DesktopWindow::DrawQuad(const PixelArea& drawn)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(drawn.x, drawn.y);
    glTexCoord2f(1, 0);
    glVertex2i(drawn.x + drawn.width, drawn.y);
    glTexCoord2f(1, 1);
    glVertex2i(drawn.x + drawn.width, drawn.y + drawn.height);
    glTexCoord2f(0, 1);
    glVertex2i(drawn.x, drawn.y + drawn.height);
    glEnd();
}

// At its natural size the frame is copied pixel for pixel; scaled, each
// pixel blends its neighbours, so that thin strokes stay readable.
void DesktopWindow::UseSmoothScaling(bool smooth)
{
    if (smooth == smooth_) {
        return;
    }
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    smooth_ = smooth;
}

void DesktopWindow::SyncWithDisplay()
{
    if (const std::optional<X11Window> x11 = X11WindowOf(window_)) {
        XSync(x11->display, False);
    }
}
