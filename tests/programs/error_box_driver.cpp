// Raises the invalid-handle error twice, noting in a file how far it came:
// Yes in the first box goes on, No in the second ends the program.
//
//   error_box_driver <file for the notes>
#include <fstream>
#include <string>

#include "program_start.h"
#include "screen.h"

namespace {

std::string notesFile;

void Note(const std::string& line)
{
    std::ofstream(notesFile, std::ios::app) << line << '\n';
}

void Run()
{
    PrintText("error box test", LineEnd::Yes);
    SetScreenFont(-1);
    Note("after the first box");
    SetScreenFont(-1);
    Note("after the second box");
    EndProgram();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    notesFile = argv[1];
    return ProgramStart(argc, argv, ProgramOptions{}, Run);
}
