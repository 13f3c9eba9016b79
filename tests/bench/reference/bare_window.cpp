// The reference the benchmarks hold the trainer against: a bare SDL2 +
// OpenGL window of the trainer's size (1200 x 880) that shows one full
// texture as the trainer does, sleeps until an event, and on each key
// repaints one band of 16 pixel rows of its picture in place and uploads
// only that band. It makes no sound, reads no files and starts nothing.
//
//   bare_window
//
// Closing the window (or SIGTERM) ends it.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 880;
constexpr int kBandHeight = 16;
constexpr int kBandTop = 8 * kBandHeight;
constexpr std::uint32_t kPaper = 0xFF000000u;
constexpr std::uint32_t kInk = 0xFFAAAAAAu;

void Draw(SDL_Window* window)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(0, 0);
    glTexCoord2f(1, 0);
    glVertex2i(kWidth, 0);
    glTexCoord2f(1, 1);
    glVertex2i(kWidth, kHeight);
    glTexCoord2f(0, 1);
    glVertex2i(0, kHeight);
    glEnd();
    SDL_GL_SwapWindow(window);
}

void SetUpTexture(const std::vector<std::uint32_t>& picture)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, kHeight, 0, -1, 1);
}

// The band turns to a stripe pattern that moves with every key, so each
// key changes its pixels.
void RepaintBand(std::vector<std::uint32_t>& picture, int keys)
{
    std::uint32_t* band = picture.data() + static_cast<std::size_t>(kBandTop) * kWidth;
    for (int y = 0; y < kBandHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            band[y * kWidth + x] = (x + keys) % 8 < 4 ? kInk : kPaper;
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, kBandTop, kWidth, kBandHeight, GL_RGBA, GL_UNSIGNED_BYTE, band);
}

}  // namespace

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(kWidth) * kHeight, kPaper);
    SetUpTexture(picture);
    Draw(window);
    int keys = 0;
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            break;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Draw(window);
        }
        if (event.type == SDL_KEYDOWN) {
            RepaintBand(picture, ++keys);
            Draw(window);
        }
    }
    SDL_Quit();
    return 0;
}
