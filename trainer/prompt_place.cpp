#include "prompt_place.h"


namespace {

// A run longer than a row is not moved to a new row: it starts right at the
// cursor and runs on over the rows below.
void PrintBlanksFromCursor(int count)
{
    PrintText(MakeSpaces(count), LineEnd::Yes);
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
    MoveCursor(answerRow_, answerColumn_);
    SetTextColor(kLightCyan);
    PrintText(answer, LineEnd::Yes);
    SetTextColor(kLightGrey);
}

void PromptPlace::BlankForAskingAgain(int blankCount) const
{
    MoveCursor(startRow_, startColumn_);
    PrintBlanksFromCursor(blankCount);
    MoveCursor(startRow_, startColumn_);
}
