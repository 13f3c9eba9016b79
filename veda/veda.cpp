#include "veda.h"

#include "screen.h"

namespace {

const Text kTitle = " VEDA\xDCZENET!";
const Text kIconFile = "qx7rvicon.bmp";
const Text kMessage = " VEDA - NINCS SZOVEG! ";
const Text kUnderline = " ____________________ ";

constexpr int kNoImage = -1;
constexpr int kWindowX = 500;
constexpr int kWindowY = 500;
constexpr int kColumns = 22;
constexpr int kRows = 5;
constexpr double kShowSeconds = 3;

// A missing or unreadable icon leaves the window with the desktop's default
// icon; the notice says nothing about it.
void SetIconWhenPresent()
{
    const int icon = LoadImageFile(kIconFile, kImageMode32Bit);
    if (icon < kNoImage) {
        SetWindowIcon(icon);
        ReleaseImage(icon);
    }
}

}  // namespace

void RunVeda()
{
    SelectTextScreen();
    SetWindowTitle(kTitle);
    SetIconWhenPresent();
    PlaceWindow(kWindowX, kWindowY);
    SetTextGrid(kColumns, kRows);
    SetTextColor(kRed, kLightGrey);
    ClearScreen();
    // Both message rows fill the grid's width, so their line ends only
    // resolve the pending wrap and no blank row comes between them.
    PrintText("", LineEnd::Yes);
    PrintText(kMessage, LineEnd::Yes);
    PrintText(kUnderline, LineEnd::Yes);
    WaitForKey(kShowSeconds);
    EndProgram();
}
