/*
 * Checks KeyBuffer, a first-in-first-out queue of key strings with a fixed capacity and a separate
 * press counter. Keys come out oldest first. Presses made while the queue is full are dropped but
 * still counted. A modifier pressed alone counts as a press without queuing a key. Clear empties
 * the queue but leaves the counter. Presses from another thread all reach the counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "key_buffer.h"

TEST(KeyBufferTest, KeysComeOutOldestFirst)
{
    KeyBuffer keys;
    keys.Press("a");
    // The length argument keeps both bytes, since a plain literal would stop at the leading NUL.
    keys.Press(std::string("\0H", 2));
    EXPECT_EQ(keys.Take(), "a");
    EXPECT_EQ(keys.Take(), std::string("\0H", 2));
    // An empty buffer gives std::nullopt rather than an empty string.
    EXPECT_EQ(keys.Take(), std::nullopt);
}

// The buffer holds 15 keys: the 16th press, p, is the first one lost.
TEST(KeyBufferTest, PressWhileFullIsLostButCounted)
{
    KeyBuffer keys;
    for (int i = 0; i < 20; ++i) {
        keys.Press(std::string(1, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(keys.Count(), 15);
    EXPECT_EQ(keys.Presses(), 20u);
    // Exactly 'a' to 'o' come out, so the presses that are lost are the newest ones and not the
    // oldest.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(keys.Take(), std::string(1, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(keys.Take(), std::nullopt);
}

TEST(KeyBufferTest, ModifierAloneCountsAsAPressButAddsNoKey)
{
    KeyBuffer keys;
    keys.PressModifierAlone();
    EXPECT_EQ(keys.Presses(), 1u);
    EXPECT_EQ(keys.Count(), 0);
}

TEST(KeyBufferTest, ClearEmptiesTheBuffer)
{
    KeyBuffer keys;
    keys.Press("a");
    keys.Clear();
    EXPECT_EQ(keys.Count(), 0);
    // Clear leaves the press counter unchanged.
    EXPECT_EQ(keys.Presses(), 1u);
}

TEST(KeyBufferTest, PressesFromAnotherThreadAreAllCounted)
{
    KeyBuffer keys;
    std::vector<std::string> taken;
    // The first kCapacity presses always fit, since only presses fill the buffer. Every stored key
    // is taken either in the loop or in the drain after join, so the total taken lies between
    // kCapacity and 10000 however the two threads interleave.
    std::thread window([&keys] {
        for (int i = 0; i < 10000; ++i) {
            keys.Press("k");
        }
    });
    for (int i = 0; i < 10000; ++i) {
        if (auto key = keys.Take()) {
            taken.push_back(*key);
        }
    }
    window.join();
    // Drain what the window thread left after it finished.
    while (auto key = keys.Take()) {
        taken.push_back(*key);
    }
    EXPECT_EQ(keys.Presses(), 10000u);
    EXPECT_LE(taken.size(), 10000u);
    EXPECT_GE(taken.size(), static_cast<std::size_t>(KeyBuffer::kCapacity));
}
