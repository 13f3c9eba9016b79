/*
 * Checks SelectionTransfer, which gathers selection text either from one answer property or, when
 * the answer is Incremental, from a series of chunks ending with an empty one. Each TakeAnswer or
 * TakeChunk returns a Step: wait for another chunk, complete, refused, or limit reached.
 * TakeUtf8Text then gives the gathered bytes, with Latin-1 turned into UTF-8, cut to the byte
 * limit given at construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection_transfer.h"

namespace {

using Kind = SelectionProperty::Kind;
using Step = SelectionTransfer::Step;

// Small enough that the limit cases fit in short strings.
constexpr std::size_t kLimit = 10;

SelectionProperty Utf8(std::string_view bytes) { return {Kind::Utf8Text, bytes}; }
SelectionProperty Latin1(std::string_view bytes) { return {Kind::Latin1Text, bytes}; }
const SelectionProperty kIncremental{Kind::Incremental, {}};
const SelectionProperty kMissing{Kind::Missing, {}};
const SelectionProperty kOther{Kind::Other, {}};

TEST(SelectionTransfer, OnePropertyIsTheWholeText)
{
    SelectionTransfer transfer(kLimit);
    EXPECT_EQ(transfer.TakeAnswer(Utf8("\xC5\x91r")), Step::Complete);
    EXPECT_FALSE(transfer.Incremental());
    EXPECT_EQ(transfer.TakeUtf8Text(), "\xC5\x91r");
}

TEST(SelectionTransfer, AnEmptyPropertyIsTheEmptyText)
{
    SelectionTransfer transfer(kLimit);
    EXPECT_EQ(transfer.TakeAnswer(Utf8("")), Step::Complete);
    EXPECT_EQ(transfer.TakeUtf8Text(), "");
}

TEST(SelectionTransfer, Latin1BecomesUtf8)
{
    SelectionTransfer transfer(kLimit);
    // 0xE1 becomes the two UTF-8 bytes C3 A1, and the ASCII 'b' stays one byte.
    EXPECT_EQ(transfer.TakeAnswer(Latin1("\xE1" "b")), Step::Complete);
    EXPECT_EQ(transfer.TakeUtf8Text(), "\xC3\xA1" "b");
}

TEST(SelectionTransfer, AnswersWithoutTextAreRefused)
{
    // Missing and Other answers carry no text and are refused.
    for (const SelectionProperty& answer : {kMissing, kOther}) {
        SelectionTransfer transfer(kLimit);
        EXPECT_EQ(transfer.TakeAnswer(answer), Step::Refused);
    }
}

// Chunks are joined in order until the empty chunk; a chunk that is gone
// when read is waited for.
TEST(SelectionTransfer, IncrementalChunksAreJoinedUntilTheEmptyOne)
{
    SelectionTransfer transfer(kLimit);
    EXPECT_EQ(transfer.TakeAnswer(kIncremental), Step::AwaitChunk);
    EXPECT_TRUE(transfer.Incremental());
    EXPECT_EQ(transfer.TakeChunk(Utf8("ab")), Step::AwaitChunk);
    // A Missing chunk neither ends nor breaks the transfer. The UTF-8 sequence split across the
    // next two chunks comes out whole in the joined text.
    EXPECT_EQ(transfer.TakeChunk(kMissing), Step::AwaitChunk);
    EXPECT_EQ(transfer.TakeChunk(Utf8("\xC5")), Step::AwaitChunk);
    EXPECT_EQ(transfer.TakeChunk(Utf8("\x91z")), Step::AwaitChunk);
    EXPECT_EQ(transfer.TakeChunk(Utf8("")), Step::Complete);
    EXPECT_EQ(transfer.TakeUtf8Text(), "ab\xC5\x91z");
}

TEST(SelectionTransfer, IncrementalLatin1ChunksBecomeUtf8)
{
    SelectionTransfer transfer(kLimit);
    transfer.TakeAnswer(kIncremental);
    transfer.TakeChunk(Latin1("\xF5"));
    transfer.TakeChunk(Latin1("\xFB"));
    EXPECT_EQ(transfer.TakeChunk(Latin1("")), Step::Complete);
    EXPECT_EQ(transfer.TakeUtf8Text(), "\xC3\xB5\xC3\xBB");
}

TEST(SelectionTransfer, AChunkOfAnotherKindBreaksTheTransfer)
{
    // Once UTF-8 chunks have begun, a Latin-1, Other or Incremental chunk is refused.
    for (const SelectionProperty& chunk : {Latin1("x"), kOther, kIncremental}) {
        SelectionTransfer transfer(kLimit);
        transfer.TakeAnswer(kIncremental);
        transfer.TakeChunk(Utf8("ab"));
        EXPECT_EQ(transfer.TakeChunk(chunk), Step::Refused);
    }
}

struct LimitCase {
    std::vector<std::string> chunks;
    Step lastStep;
    std::string kept;
};

class SelectionTransferLimit : public testing::TestWithParam<LimitCase> {};

// The limit is 10 bytes: a text of exactly 10 is whole, one byte more is
// cut to the first 10.
TEST_P(SelectionTransferLimit, KeepsTheFirstBytesUpToTheLimit)
{
    SelectionTransfer transfer(kLimit);
    transfer.TakeAnswer(kIncremental);
    Step step = Step::AwaitChunk;
    for (const std::string& chunk : GetParam().chunks) {
        // Feeding stops as soon as a step other than AwaitChunk comes back, so each case's last
        // chunk must be the one that ends the transfer.
        ASSERT_EQ(step, Step::AwaitChunk);
        step = transfer.TakeChunk(Utf8(chunk));
    }
    EXPECT_EQ(step, GetParam().lastStep);
    EXPECT_EQ(transfer.TakeUtf8Text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, SelectionTransferLimit,
    testing::Values(LimitCase{{"01234", "56789", ""}, Step::Complete, "0123456789"},
                    LimitCase{{"01234", "56789", "A"}, Step::LimitReached, "0123456789"},
                    LimitCase{{"0123456", "789AB"}, Step::LimitReached, "0123456789"}));

TEST(SelectionTransfer, OnePropertyBeyondTheLimitIsCut)
{
    SelectionTransfer transfer(kLimit);
    // Before any bytes arrive, Room is the whole limit.
    EXPECT_EQ(transfer.Room(), kLimit);
    EXPECT_EQ(transfer.TakeAnswer(Utf8("0123456789A")), Step::LimitReached);
    EXPECT_EQ(transfer.TakeUtf8Text(), "0123456789");
}

}  // namespace
