/*
 * Opens the file without blocking, checks through fstat on that same descriptor that it is a
 * regular file within the bound, then reads it in 64 KiB chunks until end of file.
 */
#include "bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// Closes the descriptor on every return path.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> ReadBoundedRegularFile(const std::string& path, std::size_t maxBytes)
{
    // Non-blocking, so that opening a pipe with no writer cannot wait.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || static_cast<unsigned long long>(status.st_size) > maxBytes) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 65536> buffer{};
    // The file may grow while it is read: past the bound it is refused.
    while (bytes.size() <= maxBytes) {
        const ssize_t count = read(file.get(), buffer.data(), buffer.size());
        if (count == 0) {
            return bytes;
        }
        // An interrupted read is tried again.
        if (count < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    return std::nullopt;
}
