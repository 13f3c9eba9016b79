// Shared support for the tests of the trainer's screens: every screen run
// on a prepared state from the row where the flow leaves the cursor, then
// checked cell by cell (byte and colour) with the cursor.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "trainer_fixture.h"

namespace trainer_test {
inline const Text kDownArrow("\0P", 2);

struct Piece {
    int color;
    Text text;
};

inline Text Blanks(int count)
{
    return Text(count, ' ');
}

// One key for each byte.
inline std::vector<Text> Keys(const Text& bytes)
{
    std::vector<Text> keys;
    for (char byte : bytes) {
        keys.emplace_back(1, byte);
    }
    return keys;
}

class ScreenTest : public TrainerFixture {
protected:
    // The trainer's grid, with the cursor at column 1 of `row` and light
    // grey in force, as the flow hands over from one screen to the next.
    static void StandAt(int row)
    {
        SetTextGrid(120, 55);
        MoveCursor(row, 1);
        SetTextColor(kLightGrey);
    }

    std::optional<TrainerScreen> RunScreenAt(int row, TrainerScreen (*screen)(TrainerState&))
    {
        std::optional<TrainerScreen> next;
        Run([&] {
            StandAt(row);
            next = screen(state());
        });
        return next;
    }

    // True when the dialog came back.
    bool RunDialogAt(int row, void (*dialog)(TrainerState&))
    {
        bool returned = false;
        Run([&] {
            StandAt(row);
            dialog(state());
            returned = true;
        });
        return returned;
    }

    void PressWhenWaiting(const std::vector<Text>& keys)
    {
        for (const Text& key : keys) {
            machine().KeyWhenWaiting(key);
        }
    }

    void ExpectPieces(int row, int column, std::initializer_list<Piece> pieces)
    {
        Text text;
        std::vector<int> colors;
        for (const Piece& piece : pieces) {
            text += piece.text;
            colors.insert(colors.end(), piece.text.size(), piece.color);
        }
        const int length = static_cast<int>(text.size());
        EXPECT_EQ(RowText(row).substr(column - 1, length), text) << "row " << row << ", column " << column;
        EXPECT_EQ(RowForegrounds(row, column, length), colors) << "row " << row << ", column " << column;
    }

    void ExpectBlankFrom(int row, int column)
    {
        EXPECT_EQ(RowText(row).substr(column - 1), Blanks(121 - column)) << "row " << row;
    }

    void ExpectBlankRows(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            ExpectBlankFrom(row, 1);
        }
    }

    // Pieces from column 1, and nothing after them on the row.
    void ExpectRow(int row, std::initializer_list<Piece> pieces)
    {
        ExpectPieces(row, 1, pieces);
        int length = 0;
        for (const Piece& piece : pieces) {
            length += static_cast<int>(piece.text.size());
        }
        ExpectBlankFrom(row, length + 1);
    }

    // An answer in light cyan at `column` of `row`, and nothing after it.
    void ExpectAnswerAt(int row, int column, const Text& answer)
    {
        ExpectPieces(row, column, {{kLightCyan, answer}});
        ExpectBlankFrom(row, column + static_cast<int>(answer.size()));
    }

    void ExpectCursor(int row, int column)
    {
        EXPECT_EQ(layer().grid.CursorRow(), row);
        EXPECT_EQ(layer().grid.CursorColumn(), column);
    }

    int KeysWaiting() { return layer().keys.Count(); }
};

}  // namespace trainer_test
