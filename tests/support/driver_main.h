// The one main() of the test drivers: it checks the count of arguments
// (another count ends with exit code 2) and starts the driver's logic on the
// desktop with the driver's options. Each driver defines kDriver.
#pragma once

#include <string>
#include <vector>

#include "program_start.h"

struct Driver {
    int argumentCount;   // after the program's name
    ProgramOptions options;
    void (*logic)(const std::vector<std::string>& arguments);
};

extern const Driver kDriver;
