// The keyboard's operations on the headless backend: the line entry, the
// keys read and the wait for a key.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "headless_fixture.h"

namespace {

// An empty subclass that gives these tests their own suite name over HeadlessFixture.
class KeyboardOpsTest : public HeadlessFixture {};

}  // namespace

TEST_F(KeyboardOpsTest, InputLineEchoesWithAVisibleCursorAndEndsTheLine)
{
    bool cursorShownWhileTyping = false;
    session_.machine().OnSleep([&](Layer& layer, Waiting why) {
        cursorShownWhileTyping = cursorShownWhileTyping || (why == Waiting::ForKey && layer.grid.CursorShown());
    });
    // The backspace turns "Hellp" into "Hello" and the comma is dropped from a text entry, so the
    // 25-byte prompt plus 9 typed bytes fill columns 1 to 34 and index 34 stays blank.
    session_.machine().TypeWhenWaiting("Hellp\bo, all\r");
    Text typed;
    const auto exit = session_.Run([&] {
        SetTextGrid(120, 55);
        SetTextColor(6);
        PrintText("Leadando szoveg beirasa: ");
        InputLine(typed);
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(typed, "Hello all");
    EXPECT_EQ(session_.RowText(1).substr(0, 34), "Leadando szoveg beirasa: Hello all");
    EXPECT_EQ(session_.RowText(1)[34], ' ');
    // The echo is drawn in the text colour set before InputLine.
    EXPECT_EQ(session_.layer().grid.At(1, 30).foreground, 6);
    EXPECT_TRUE(cursorShownWhileTyping);
    EXPECT_FALSE(session_.layer().grid.CursorShown());
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(KeyboardOpsTest, InputLineBackspaceErasesOverARowEnd)
{
    // On a 22-column grid starting at column 20, "abc" fills columns 20 to 22 and 'd' wraps to row
    // 2. The two backspaces erase 'd' back across the row end and then 'c', leaving row 2 blank.
    session_.machine().TypeWhenWaiting("abcd\b\b\r");
    Text typed;
    session_.Run([&] {
        SetTextGrid(22, 5);
        MoveCursor(1, 20);
        InputLine(typed);
    });
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(session_.RowText(1).substr(19), "ab ");
    EXPECT_EQ(session_.RowText(2), std::string(22, ' '));
    EXPECT_EQ(CursorRow(), 2);
}

TEST_F(KeyboardOpsTest, InputLineIntoAnInteger)
{
    // The integer entry refuses digits after a leading zero, so only "0" is echoed and stored.
    session_.machine().TypeWhenWaiting("0720\r");
    std::int16_t period = -1;
    session_.Run([&] {
        PrintText("Periodus: ");
        InputLine(period);
    });
    EXPECT_EQ(period, 0);
    EXPECT_EQ(session_.RowText(1).substr(0, 12), "Periodus: 0 ");
    EXPECT_EQ(CursorRow(), 2);
}

TEST_F(KeyboardOpsTest, ReadKeysCountsWaitingKeysAndGivesFirstBytes)
{
    // The key at time 0 is waiting before the run starts, and the other two arrive while ReadKeys
    // waits. Each key adds only its first byte, so the extended key adds just its NUL, and nothing
    // is echoed.
    session_.machine().KeyAt(0, "1");
    session_.machine().KeyWhenWaiting(std::string("\0H", 2));
    session_.machine().KeyWhenWaiting("\r");
    Text keys;
    session_.Run([&] { keys = ReadKeys(3); });
    EXPECT_EQ(keys, std::string("1\0\r", 3));
    EXPECT_EQ(session_.RowText(1), std::string(80, ' '));
}

TEST_F(KeyboardOpsTest, WaitForKeyIsNotEndedByAKeyAlreadyWaiting)
{
    // The key already waiting does not end the wait: 100 ms delay plus the full 3000 ms gives
    // 3100, and the key stays in the buffer.
    session_.machine().KeyAt(0, "a");
    session_.Run([&] {
        DelaySeconds(0.1);
        WaitForKey(3);
    });
    EXPECT_EQ(Now(), 3100);
    EXPECT_EQ(session_.layer().keys.Count(), 1);
}

TEST_F(KeyboardOpsTest, WaitForKeyEndsOnAPressDuringItAndLeavesTheKey)
{
    // A press at 500 ms ends the wait within 20 ms and is left to be read.
    session_.machine().KeyAt(500, "x");
    session_.Run([&] { WaitForKey(3); });
    EXPECT_GE(Now(), 500);
    EXPECT_LT(Now(), 520);
    EXPECT_EQ(ReadKeyNoWait(), "x");
}

TEST_F(KeyboardOpsTest, WaitForKeyEndsOnAModifierAlone)
{
    // A modifier alone ends a WaitForKey with no limit but queues no key.
    session_.machine().ModifierAt(200);
    const auto exit = session_.Run([&] { WaitForKey(); });
    EXPECT_EQ(exit, 0);
    EXPECT_GE(Now(), 200);
    EXPECT_LT(Now(), 220);
    EXPECT_EQ(session_.layer().keys.Count(), 0);
}
