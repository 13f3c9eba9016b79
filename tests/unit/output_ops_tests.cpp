// The screen output on the headless backend.
#include <gtest/gtest.h>

#include <vector>

#include "headless_fixture.h"

namespace {

class OutputOpsTest : public HeadlessFixture {};

}  // namespace

TEST_F(OutputOpsTest, BellPausesWithoutDrawing)
{
    std::vector<Text> rowsDuringPauses;
    session_.machine().OnSleep(
        [&](Layer&, Waiting) { rowsDuringPauses.push_back(session_.RowText(1).substr(0, 3)); });
    session_.Run([&] { PrintText("a\x07\x07" "b"); });
    EXPECT_EQ(Now(), 500);
    EXPECT_EQ(session_.RowText(1).substr(0, 3), "ab ");
    // Each pause comes where its bell stands: after "a", before "b".
    EXPECT_EQ(rowsDuringPauses, (std::vector<Text>{"a  ", "a  "}));
}
