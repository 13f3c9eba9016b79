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

int FileTable::AppendOpen(const std::string& path, int fileNumber)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        return kBadFileName;
    }
    std::lock_guard lock(mutex_);
    if (descriptors_.contains(fileNumber)) {
        return kFileAlreadyOpen;
    }
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return OpenError(errno, path);
    }
    descriptors_[fileNumber] = descriptor;
    return kNone;
}

int FileTable::Write(int fileNumber, const std::string& bytes)
{
    std::lock_guard lock(mutex_);
    const auto found = descriptors_.find(fileNumber);
    if (found == descriptors_.end()) {
        return kBadFileNameOrNumber;
    }
    return bytes.empty() ? kNone : WriteAll(found->second, bytes);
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
