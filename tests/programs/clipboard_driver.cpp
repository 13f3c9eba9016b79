// Reads the clipboard into a file, then offers a text of its own on the
// clipboard until a key is pressed. Between, it reads back the clipboard it
// emptied and the text it offers, into the file's name with ".emptied" and
// ".offered" added: the program's own window serves those.
//
//   clipboard_driver <file for the text read>
#include <fstream>
#include <string>
#include <vector>

#include "driver_main.h"
#include "screen.h"

namespace {

void Run(const std::vector<std::string>& arguments)
{
    const std::string& readFile = arguments[0];
    std::ofstream(readFile, std::ios::binary) << GetClipboardText();
    SetClipboardText("");
    std::ofstream(readFile + ".emptied", std::ios::binary) << GetClipboardText();
    SetClipboardText("\xD5r\xFCl\xF5\r\nline 2\r\n");
    std::ofstream(readFile + ".offered", std::ios::binary) << GetClipboardText();
    PrintText("clipboard set", LineEnd::Yes);
    WaitForKey();
    EndProgram();
}

}  // namespace

const Driver kDriver{1, {}, Run};
