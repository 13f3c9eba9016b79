// Writes every key the window delivers, one line each in hexadecimal bytes,
// to a file, until the key "~".
//
//   keys_driver <file for the keys>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "driver_main.h"
#include "screen.h"

namespace {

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

void Run(const std::vector<std::string>& arguments)
{
    PrintText("type keys, ~ to end", LineEnd::Yes);
    std::ofstream keys(arguments[0]);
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

const Driver kDriver{1, {}, Run};
