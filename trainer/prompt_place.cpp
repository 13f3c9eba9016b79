#include "prompt_place.h"

#include "trainer_colors.h"

namespace {

// A run of blanks printed as one item would be moved to a new row when it does
// not fit in the rest of the row; one blank at a time starts right at the
// cursor and runs on over the rows below.
void PrintBlanksFromCursor(int count)
{
    const Text blank = " ";
    for (int printed = 0; printed < count; ++printed) {
        PrintText(blank);
    }
}

}  // namespace

PromptPlace::PromptPlace(int row, int column)
    : startRow_(row), startColumn_(column), answerRow_(row), answerColumn_(column)
{
}

PromptPlace PromptPlace::AtCursor()
{
    return PromptPlace(CursorRow(), CursorColumn());
}

void PromptPlace::TakeAnswerPosition()
{
    answerRow_ = CursorRow();
    answerColumn_ = CursorColumn();
}

void PromptPlace::ShowAnswer(const Text& answer) const
{
    MoveCursor(answerRow_, answerColumn_);
    PrintBlanksFromCursor(kPromptBlanks);
    PrintText("", LineEnd::Yes);
    MoveCursor(answerRow_, answerColumn_);
    SetTextColor(kLightCyan);
    PrintText(answer, LineEnd::Yes);
    SetTextColor(kLightGrey);
}

void PromptPlace::BlankForAskingAgain(int blankCount) const
{
    MoveCursor(startRow_, startColumn_);
    PrintBlanksFromCursor(blankCount);
    PrintText("", LineEnd::Yes);
    MoveCursor(startRow_, startColumn_);
}
