// Writes every key the window delivers, one line each in hexadecimal bytes,
// to a file, until the key "~".
//
//   keys_driver <file for the keys>
#include <cstdio>
#include <fstream>
#include <string>

#include "program_start.h"
#include "screen.h"

namespace {

std::string keysFile;

std::string Hex(const Text& key)
{
    std::string line;
    for (const unsigned char byte : key) {
        char digits[4];
        std::snprintf(digits, sizeof digits, line.empty() ? "%02x" : " %02x", byte);
        line += digits;
    }
    return line;
}

void Run()
{
    PrintText("type keys, ~ to end", LineEnd::Yes);
    std::ofstream keys(keysFile);
    for (;;) {
        const Text key = ReadKeyNoWait();
        if (key.empty()) {
            DelaySeconds(0.01);
            continue;
        }
        keys << Hex(key) << std::endl;
        if (key == "~") {
            break;
        }
    }
    EndProgram();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    keysFile = argv[1];
    return ProgramStart(argc, argv, ProgramOptions{}, Run);
}
