// Files opened under a number, written unbuffered. Failures come back as
// run-time error numbers (0 for success); the operations report them.
#pragma once

#include <map>
#include <mutex>
#include <string>

class FileTable {
public:
    ~FileTable();
    int AppendOpen(const std::string& path, int fileNumber);  // 0, 53, 64, 68, 70, 76
    int Write(int fileNumber, const std::string& bytes);       // 0, 52, 70, 75
    void Close(int fileNumber);
    void CloseAll();
    bool IsOpen(int fileNumber) const;

private:
    mutable std::mutex mutex_;
    std::map<int, int> descriptors_;   // file number -> POSIX descriptor
};
