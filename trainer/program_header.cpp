/*
 * The dash run starts after 22 blanks, so dashCount sets its last column: 92 for the main screen's
 * 70, 91 for the status screen's 69.
 */
#include "program_header.h"

#include "screen.h"

void DrawProgramHeader(int dashCount)
{
    ClearScreen();
    PrintText("", LineEnd::Yes);
    SetTextColor(kLightRed);
    PrintText(MakeSpaces(30) + "Kopzenit - Oktato - Beacon program v1.01/2015 by QX7RV", LineEnd::Yes);
    SetTextColor(kYellow);
    PrintText(MakeSpaces(22) + Text(dashCount, '-'), LineEnd::Yes);
    SetTextColor(kCyan);
    PrintText(MakeSpaces(38) + "*** Esc - Kilepes az adas hurokbol ***", LineEnd::Yes);
}
