// Starts a command, runs one and waits for it, starts the text editor, and
// closes the editor after the first key; ends after the second key. Notes
// what it saw in <folder>/notes.
//
//   commands_driver <folder>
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

std::string Seen(const std::string& name)
{
    return name + (std::filesystem::exists(folder / name) ? " present" : " absent");
}

void Run(const std::vector<std::string>& arguments)
{
    folder = arguments[0];
    const std::string quoted = std::string("'") + folder.string() + "/";
    StartCommand("sleep 0.5; echo > " + quoted + "started'");
    Note(Seen("started"));
    RunCommandAndWait("sleep 0.5; echo > " + quoted + "waited'");
    Note(Seen("waited"));
    StartTextEditor();
    Note("editor started");
    PrintText("press a key to close the editor", LineEnd::Yes);
    WaitForKey();
    CloseTextEditor();
    Note("editor closed");
    PrintText("press a key to end", LineEnd::Yes);
    WaitForKey();
    EndProgram();
}

}  // namespace

const Driver kDriver{1, {}, Run};
