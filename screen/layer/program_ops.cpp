// The end of the program and the run-time error box.
#include <cstdlib>

#include "layer.h"
#include "screen.h"

void EndProgram()
{
    Layer& layer = TheLayer();
    layer.files.CloseAll();
    layer.backend.EndProgram(0);
    // Every backend ends the process or unwinds the logic; it never returns.
    std::abort();
}

void ReportRuntimeError(int code, std::source_location where)
{
    const bool goOn = TheLayer().backend.AskContinue(code, Text(run_time_error::Message(code)), static_cast<int>(where.line()));
    if (!goOn) {
        EndProgram();
    }
}
