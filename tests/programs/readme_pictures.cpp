// Writes the pictures the README shows, as the drawing code makes them: the
// trainer's main menu, and the screen after a pass with the letters echoed.
// The trainer runs on the headless backend in the given folder, which holds
// the program's files (its screen font); its send log is written there.
//
//   readme_pictures <program folder> <main menu.ppm> <letters echo.ppm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "frame.h"
#include "headless.h"
#include "trainer.h"

namespace {

const Text kEnter = "\r";
// Where the post-send menu waits for its key.
constexpr int kPostSendMenuColumn = 104;

bool WriteScreen(Layer& layer, const std::string& path)
{
    const std::lock_guard lock(layer.gridMutex);
    return WriteFramePpm(BuildFrame(layer.grid, layer.fonts, layer.screenFont), path);
}

// The options set the echo to letters (three Enters keep 800 Hz); then a
// typed text, no beacon text, 12 WPM, the text sent once.
void ScriptLettersEchoPass(HeadlessBackend& machine)
{
    for (const Text& key : {Text("o"), kEnter, kEnter, kEnter, Text("b"), Text("t"), kEnter}) {
        machine.KeyWhenWaiting(key);
    }
    machine.TypeWhenWaiting("CQ CQ DE QX7RV PSE K\r\r12");
    machine.KeyWhenWaiting("t");
    machine.KeyWhenWaiting("x");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program folder> <main menu.ppm> <letters echo.ppm>\n", argv[0]);
        return 2;
    }
    const std::string mainMenu = std::filesystem::absolute(argv[2]);
    const std::string lettersEcho = std::filesystem::absolute(argv[3]);
    HeadlessSession session(argv[1]);
    bool menuWritten = false;
    bool echoWritten = false;
    session.machine().OnSleep([&](Layer& layer, Waiting why) {
        if (why != Waiting::ForKey) {
            return;
        }
        if (!menuWritten) {
            menuWritten = WriteScreen(layer, mainMenu);
        } else if (!echoWritten && layer.grid.CursorColumn() == kPostSendMenuColumn) {
            echoWritten = WriteScreen(layer, lettersEcho);
        }
    });
    ScriptLettersEchoPass(session.machine());
    session.Run(RunTrainer);
    if (!menuWritten || !echoWritten) {
        std::fprintf(stderr, "the trainer did not reach both screens\n");
        return 1;
    }
    return 0;
}
