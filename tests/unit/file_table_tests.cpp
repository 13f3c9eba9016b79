/*
 * Tests FileTable, which keeps numbered files open for appending and answers each open and each
 * write with 0 or an error number. A number must be opened before it is written, and Close or
 * CloseAll frees it again. Writes reach the file at once. The error numbers are pinned per case:
 * 52 for a number not open, 76 for a missing path, 64 for a bad name, 53 for a target that is not
 * a file, 70 for a refused folder, 75 for a full device and 55 for a number in use.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "file_table.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class FileTableTest : public ::testing::Test {
protected:
    // Names a path inside the test's own temporary folder.
    std::string PathOf(const std::string& name) const { return (folder_.path() / name).string(); }

    TempFolder folder_{"file-table"};
    FileTable files_;
};

}  // namespace

TEST_F(FileTableTest, AppendsToTheEndAndCreatesTheFile)
{
    const std::string log = PathOf("dodadorur.log");
    ASSERT_EQ(files_.AppendOpen(log, 1), 0);
    EXPECT_EQ(files_.Write(1, "one\r\n"), 0);
    // Unbuffered: the bytes are in the file before it is closed.
    EXPECT_EQ(FileBytes(log), "one\r\n");
    files_.Close(1);
    // Reopening appends after the earlier bytes instead of truncating the file.
    ASSERT_EQ(files_.AppendOpen(log, 1), 0);
    EXPECT_EQ(files_.Write(1, "two"), 0);
    files_.CloseAll();
    EXPECT_FALSE(files_.IsOpen(1));
    EXPECT_EQ(FileBytes(log), "one\r\ntwo");
    // A new file is created with mode rw-r--r--, compared under the perms::all mask.
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileTableTest, WriteToANumberThatIsNotOpenIsError52)
{
    EXPECT_EQ(files_.Write(1, "x"), 52);
    ASSERT_EQ(files_.AppendOpen(PathOf("a"), 1), 0);
    files_.Close(1);
    // A closed number gives the same 52 as one that was never opened.
    EXPECT_EQ(files_.Write(1, "x"), 52);
}

TEST_F(FileTableTest, CloseOfANumberThatIsNotOpenDoesNothing)
{
    ASSERT_EQ(files_.AppendOpen(PathOf("a"), 2), 0);
    files_.Close(1);
    EXPECT_TRUE(files_.IsOpen(2));
}

TEST_F(FileTableTest, OpenErrors)
{
    std::ofstream(PathOf("plain")) << "x";
    // A missing parent folder and a parent that is a plain file both give 76.
    EXPECT_EQ(files_.AppendOpen(PathOf("missing/dodadorur.log"), 1), 76);
    EXPECT_EQ(files_.AppendOpen(PathOf("plain/dodadorur.log"), 1), 76);
    // An empty name and a 300-character name both give 64.
    EXPECT_EQ(files_.AppendOpen("", 1), 64);
    EXPECT_EQ(files_.AppendOpen(PathOf(std::string(300, 'n')), 1), 64);
    // The folder itself is no file, so 53.
    EXPECT_EQ(files_.AppendOpen(folder_.path().string(), 1), 53);
    EXPECT_FALSE(files_.IsOpen(1));
}

TEST_F(FileTableTest, FolderWithoutWritePermissionIsError70)
{
    // Root ignores folder permission bits, so the refusal cannot happen here.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, so error 70 cannot be provoked";
    }
    // Without owner write the folder takes no new file.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(files_.AppendOpen(PathOf("dodadorur.log"), 1), 70);
}

// sysfs refuses new files to everyone, root included.
TEST_F(FileTableTest, FolderThatRefusesNewFilesToEveryoneIsError70)
{
    if (!fs::is_directory("/sys/kernel")) {
        GTEST_SKIP() << "no sysfs on this machine";
    }
    EXPECT_EQ(files_.AppendOpen("/sys/dodadorur.log", 1), 70);
}

TEST_F(FileTableTest, FullDeviceIsError75)
{
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this machine";
    }
    ASSERT_EQ(files_.AppendOpen("/dev/full", 3), 0);
    // /dev/full opens, but a write to it fails with 75.
    EXPECT_EQ(files_.Write(3, "x"), 75);
}

// Neither waits for a reader nor is written: refused as no file at all.
TEST_F(FileTableTest, FifoOrSocketIsError53)
{
    const std::string fifo = PathOf("fifo.log");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(files_.AppendOpen(fifo, 1), 53);
    // Opened without blocking so that the test does not wait for a writer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(files_.AppendOpen(fifo, 1), 53);   // a reader does not make it a file
    ::close(reader);

    const std::string socketPath = PathOf("socket.log");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the final NUL, since the address was zeroed.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(files_.AppendOpen(socketPath, 1), 53);
    ::close(listener);
    EXPECT_FALSE(files_.IsOpen(1));
}

TEST_F(FileTableTest, LinkToTheNullDeviceIsWritten)
{
    const std::string link = PathOf("dodadorur.log");
    fs::create_symlink("/dev/null", link);
    ASSERT_EQ(files_.AppendOpen(link, 1), 0);
    EXPECT_EQ(files_.Write(1, "x"), 0);
}

TEST_F(FileTableTest, NumberAlreadyOpenIsError55)
{
    ASSERT_EQ(files_.AppendOpen(PathOf("a"), 1), 0);
    // The refused open leaves the first file bound to number 1, so the write lands in "a".
    EXPECT_EQ(files_.AppendOpen(PathOf("b"), 1), 55);
    EXPECT_EQ(files_.Write(1, "x"), 0);
    EXPECT_EQ(FileBytes(PathOf("a")), "x");
}
