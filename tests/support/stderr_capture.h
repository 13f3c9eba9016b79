// What the code under test writes to the standard error stream through
// stdio (as the image and font libraries do) while one of these lives.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class StderrCapture {
public:
    StderrCapture() : saved_(stderr), capture_(open_memstream(&buffer_, &size_))
    {
        if (capture_ != nullptr) {
            stderr = capture_;
        }
    }
    ~StderrCapture()
    {
        stderr = saved_;
        if (capture_ != nullptr) {
            std::fclose(capture_);
        }
        std::free(buffer_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far; "(no capture)" when none could be set up,
    // so that no check passes by accident.
    std::string Text()
    {
        if (capture_ == nullptr) {
            return "(no capture)";
        }
        std::fflush(capture_);
        return std::string(buffer_, size_);
    }

private:
    std::FILE* saved_;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* capture_;
};
