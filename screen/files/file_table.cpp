#include "file_table.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "run_time_errors.h"

namespace {

using namespace run_time_error;

bool FolderExists(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        return true;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int OpenError(int error, const std::string& path)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return kPermissionDenied;
    case ENOTDIR:
        return kPathNotFound;
    case ENOENT:
        return FolderExists(path) ? kFileNotFound : kPathNotFound;
    case ENXIO:
    case ENODEV:
        return kDeviceUnavailable;
    case ENAMETOOLONG:
        return kBadFileName;
    default:
        return kFileNotFound;
    }
}

bool IsPipeOrSocket(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISSOCK(mode);
}

// A FIFO with no reader, or a socket, refuses a non-blocking open (ENXIO)
// as a device that is not there would; by its kind it is simply not a file.
int RefusedOpenError(int error, const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && IsPipeOrSocket(info.st_mode)) {
        return kFileNotFound;
    }
    return OpenError(error, path);
}

// Opened without blocking: a FIFO (which would wait for a reader), a socket
// and a device that is not ready never hold the program up. A FIFO that
// has a reader opens, and is refused here, since writing it may wait.
int OpenForAppending(const std::string& path, int& descriptor)
{
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        return RefusedOpenError(errno, path);
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || IsPipeOrSocket(info.st_mode)) {
        ::close(descriptor);
        descriptor = -1;
        return kFileNotFound;
    }
    return kNone;
}

int WriteError(int error)
{
    return error == EACCES || error == EPERM ? kPermissionDenied : kPathFileAccessError;
}

// The whole item in one write(); a write cut short is a failure.
int WriteAll(int descriptor, const std::string& bytes)
{
    ssize_t written = 0;
    do {
        written = ::write(descriptor, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        return WriteError(errno);
    }
    return static_cast<std::size_t>(written) == bytes.size() ? kNone : kPathFileAccessError;
}

}  // namespace

FileTable::~FileTable()
{
    CloseAll();
}

// The lock is never held across the open or a write, so closing every file
// at the program's end never waits for a file system.
int FileTable::AppendOpen(const std::string& path, int fileNumber)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        return kBadFileName;
    }
    if (IsOpen(fileNumber)) {
        return kFileAlreadyOpen;
    }
    int descriptor = -1;
    if (const int error = OpenForAppending(path, descriptor); error != kNone) {
        return error;
    }
    std::lock_guard lock(mutex_);
    if (!descriptors_.emplace(fileNumber, descriptor).second) {
        ::close(descriptor);
        return kFileAlreadyOpen;
    }
    return kNone;
}

// Written through a duplicate of the descriptor, so that a close meanwhile
// neither waits for the write nor hands the number to another file.
int FileTable::Write(int fileNumber, const std::string& bytes)
{
    int duplicate = -1;
    {
        std::lock_guard lock(mutex_);
        const auto found = descriptors_.find(fileNumber);
        if (found == descriptors_.end()) {
            return kBadFileNameOrNumber;
        }
        if (bytes.empty()) {
            return kNone;
        }
        duplicate = ::fcntl(found->second, F_DUPFD_CLOEXEC, 0);
    }
    if (duplicate < 0) {
        return kPathFileAccessError;
    }
    const int error = WriteAll(duplicate, bytes);
    ::close(duplicate);
    return error;
}

void FileTable::Close(int fileNumber)
{
    std::lock_guard lock(mutex_);
    const auto found = descriptors_.find(fileNumber);
    if (found != descriptors_.end()) {
        ::close(found->second);
        descriptors_.erase(found);
    }
}

void FileTable::CloseAll()
{
    std::lock_guard lock(mutex_);
    for (const auto& [number, descriptor] : descriptors_) {
        ::close(descriptor);
    }
    descriptors_.clear();
}

bool FileTable::IsOpen(int fileNumber) const
{
    std::lock_guard lock(mutex_);
    return descriptors_.contains(fileNumber);
}
