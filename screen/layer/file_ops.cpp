// Files opened under a number, with their failures reported as run-time
// errors.
#include <sys/stat.h>

#include <type_traits>

#include "layer.h"
#include "screen.h"

namespace {

constexpr char kCrLf[] = "\r\n";

// Texts are written as they are; a number is written in its print form with one blank after it, so
// the integer 5 becomes " 5 ".
Text ItemBytes(const FileItem& item)
{
    return std::visit(
        [](const auto& value) -> Text {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Text>) {
                return value;
            } else {
                return FormatNumber(value) + " ";
            }
        },
        item);
}

// Writes the bytes, or reports the failure; true when they were written.
bool WriteOrReport(int fileNumber, const Text& bytes, std::source_location where)
{
    const int error = TheLayer().files.Write(fileNumber, bytes);
    if (error != 0) {
        ReportRuntimeError(error, where);
    }
    return error == 0;
}

}  // namespace

void AppendOpen(const Text& path, int fileNumber, std::source_location where)
{
    const int error = TheLayer().files.AppendOpen(path, fileNumber);
    if (error != 0) {
        ReportRuntimeError(error, where);
    }
}

void PrintToFile(int fileNumber, std::initializer_list<FileItem> items, LineEnd end,
                 std::source_location where)
{
    // Stops at the first failed write, so one failure gives one error report and no line end
    // follows.
    for (const FileItem& item : items) {
        if (!WriteOrReport(fileNumber, ItemBytes(item), where)) {
            return;
        }
    }
    if (end == LineEnd::Yes) {
        WriteOrReport(fileNumber, kCrLf, where);
    }
}

void CloseFile(int fileNumber)
{
    TheLayer().files.Close(fileNumber);
}

void CloseAllFiles()
{
    TheLayer().files.CloseAll();
}

int FileExists(const Text& path)
{
    struct stat info {};
    // An empty path, a failed stat or a directory count as absent.
    const bool isFile = !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
    // True is -1 and false is 0.
    return isFile ? -1 : 0;
}
