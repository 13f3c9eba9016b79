// The end of the program and the run-time error box.
#include <cstdlib>
#include <map>

#include "layer.h"
#include "screen.h"

namespace {

const std::map<int, Text>& ErrorMessages()
{
    static const std::map<int, Text> messages = {
        {5, "Illegal function call"},
        {9, "Subscript out of range"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {55, "File already open"},
        {64, "Bad file name"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {258, "Invalid handle"},
    };
    return messages;
}

Text ErrorMessage(int code)
{
    const auto found = ErrorMessages().find(code);
    return found != ErrorMessages().end() ? found->second : "Unprintable error";
}

}  // namespace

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
    const bool goOn = TheLayer().backend.AskContinue(code, ErrorMessage(code), static_cast<int>(where.line()));
    if (!goOn) {
        EndProgram();
    }
}
