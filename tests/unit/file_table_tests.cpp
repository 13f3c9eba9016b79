#include <gtest/gtest.h>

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
    ASSERT_EQ(files_.AppendOpen(log, 1), 0);
    EXPECT_EQ(files_.Write(1, "two"), 0);
    files_.CloseAll();
    EXPECT_FALSE(files_.IsOpen(1));
    EXPECT_EQ(FileBytes(log), "one\r\ntwo");
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileTableTest, WriteToANumberThatIsNotOpenIsError52)
{
    EXPECT_EQ(files_.Write(1, "x"), 52);
    ASSERT_EQ(files_.AppendOpen(PathOf("a"), 1), 0);
    files_.Close(1);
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
    EXPECT_EQ(files_.AppendOpen(PathOf("missing/dodadorur.log"), 1), 76);
    EXPECT_EQ(files_.AppendOpen(PathOf("plain/dodadorur.log"), 1), 76);
    EXPECT_EQ(files_.AppendOpen("", 1), 64);
    EXPECT_EQ(files_.AppendOpen(PathOf(std::string(300, 'n')), 1), 64);
    EXPECT_EQ(files_.AppendOpen(folder_.path().string(), 1), 53);
    EXPECT_FALSE(files_.IsOpen(1));
}

TEST_F(FileTableTest, FolderWithoutWritePermissionIsError70)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, so error 70 cannot be provoked";
    }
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
    EXPECT_EQ(files_.Write(3, "x"), 75);
}
