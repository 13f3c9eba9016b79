// The file operations on the headless backend: the log's writing, its
// errors and the check for a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "headless_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the file calls inside the headless session, with relative names under the fixture's folder.
class FileOpsTest : public HeadlessFixture {};

}  // namespace

TEST_F(FileOpsTest, PrintToFileWritesItemsAndLineEnds)
{
    session_.Run([&] {
        AppendOpen("dodadorur.log", 1);
        // Text items print as they are and numbers with a space before and after, so "WPM:", 12
        // and 800 give "WPM: 12  800 ", followed by CRLF.
        PrintToFile(1, {Text("WPM:"), 12.0f, 800}, LineEnd::Yes);
        PrintToFile(1, {Text("x")});
        CloseFile(1);
        // Closing a number that is already closed adds no error box, as the check below shows.
        CloseFile(1);
    });
    EXPECT_EQ(FileBytes(folder_.path() / "dodadorur.log"), "WPM: 12  800 \r\nx");
    EXPECT_TRUE(session_.machine().ErrorBoxes().empty());
}

TEST_F(FileOpsTest, PrintToAClosedFileNumberReportsError52ForEachStep)
{
    int line = 0;
    session_.Run([&] {
        // Taken one line above the failing call, so it equals the line that each box must report.
        line = __LINE__ + 1;
        PrintToFile(1, {Text("a"), Text("b")}, LineEnd::Yes);
        PrintToFile(1, {Text("c")});
    });
    const auto& boxes = session_.machine().ErrorBoxes();
    // One box for each failing call, not one for each item printed.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].code, 52);
    EXPECT_EQ(boxes[0].message, "Bad file name or number");
    EXPECT_EQ(boxes[0].line, line);
}

TEST_F(FileOpsTest, AnswerNoEndsTheProgram)
{
    // The answers go to the boxes in order: the first continues, the second says no and ends the
    // run with exit 0.
    session_.machine().AnswerErrorBoxes({true, false});
    bool reachedEnd = false;
    const auto exit = session_.Run([&] {
        AppendOpen("missing/dodadorur.log", 1);
        AppendOpen("missing/dodadorur.log", 1);
        reachedEnd = true;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_FALSE(reachedEnd);
    ASSERT_EQ(session_.machine().ErrorBoxes().size(), 2u);
    EXPECT_EQ(session_.machine().ErrorBoxes()[1].code, 76);
    EXPECT_EQ(session_.machine().ErrorBoxes()[1].message, "Path not found");
}

TEST_F(FileOpsTest, FileExistsOnlyForFiles)
{
    std::ofstream(folder_.path() / "Cousine-Regular.ttf") << "x";
    fs::create_directories(folder_.path() / "sub");
    // An existing file gives -1; a folder or a missing name gives 0.
    EXPECT_EQ(FileExists("Cousine-Regular.ttf"), -1);
    EXPECT_EQ(FileExists("sub"), 0);
    EXPECT_EQ(FileExists("absent.ttf"), 0);
}
