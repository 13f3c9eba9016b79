// Writes a line to its log, then raises the invalid-handle error twice,
// noting in a file how far it came: Yes in the first box goes on, No in the
// second ends the program. After the first box it notes whether a key
// waits, which one pressed in its window while the box was up would.
//
//   error_box_driver <folder for the log and the notes>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver_main.h"
#include "screen.h"

namespace {

std::filesystem::path folder;

void Note(const std::string& line)
{
    std::ofstream(folder / "notes", std::ios::app) << line << '\n';
}

void Run(const std::vector<std::string>& arguments)
{
    folder = arguments[0];
    PrintText("error box test", LineEnd::Yes);
    AppendOpen((folder / "log").string(), 1);
    PrintToFile(1, {"before the boxes"}, LineEnd::Yes);
    SetScreenFont(-1);
    Note(ReadKeyNoWait().empty() ? "after the first box, no key" : "after the first box, a key");
    SetScreenFont(-1);
    Note("after the second box");
    EndProgram();
}

}  // namespace

const Driver kDriver{1, {}, Run};
