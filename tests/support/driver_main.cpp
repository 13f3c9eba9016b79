/*
 * Checks the argument count and runs the driver's logic on the arguments, without the program's
 * name, through ProgramStart.
 */
#include "driver_main.h"

namespace {

// RunDriver takes no arguments, so main leaves them here for it before ProgramStart runs.
std::vector<std::string> driverArguments;

void RunDriver()
{
    kDriver.logic(driverArguments);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != kDriver.argumentCount + 1) {
        return 2;
    }
    driverArguments.assign(argv + 1, argv + argc);
    return ProgramStart(argc, argv, kDriver.options, RunDriver);
}
