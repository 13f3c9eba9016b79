/*
 * Checks the error box's text: the error number in the title, then the line, the message and a
 * question, with a code page 1250 message shown as UTF-8.
 */
#include <gtest/gtest.h>

#include "error_box.h"

namespace {

TEST(ErrorBoxText, HasTheNumberTheLineTheMessageAndTheQuestion)
{
    const ErrorBoxText text = MakeErrorBoxText(258, "Invalid handle", 42);
    EXPECT_EQ(text.title, "Unhandled Error #258");
    EXPECT_EQ(text.message, "Line: 42\nInvalid handle\nContinue?");
}

TEST(ErrorBoxText, ShowsCodePage1250MessagesAsUtf8)
{
    EXPECT_EQ(MakeErrorBoxText(5, "\xC9rv\xE9nytelen", 1).message, "Line: 1\n\u00C9rv\u00E9nytelen\nContinue?");
}

}  // namespace
