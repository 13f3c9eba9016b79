// Where a dialog's prompt stands: the start position, taken just before the
// prompt is first drawn (always column 1), and the answer position, right
// after the prompt's last character. The text-source, period and selection
// dialogs redraw their prompt there and write their answers there.
#pragma once

#include "screen.h"

// The blanking run before an answer, and for asking a prompt again: four rows
// and a bit of the grid.
inline constexpr int kPromptBlanks = 500;
// Six whole rows: what the text-source dialog draws when both texts are empty.
inline constexpr int kDialogBlanks = 720;

class PromptPlace {
public:
    static PromptPlace AtCursor();

    void TakeAnswerPosition();

    // Blanks from the answer position on, then writes the answer there in
    // light cyan with a line end; light grey is in force afterwards.
    void ShowAnswer(const Text& answer) const;

    // Blanks the prompt's rows from the start position and puts the cursor
    // back there for the prompt to be drawn again.
    void BlankForAskingAgain(int blankCount) const;

private:
    PromptPlace(int row, int column);

    int startRow_;
    int startColumn_;
    int answerRow_;
    int answerColumn_;
};
