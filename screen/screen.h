// The operations of the text-screen layer that both programs call.
//
// Texts are byte strings in code page 1250. Rows and columns count from 1.
// Operations that can raise a numbered run-time error report it themselves
// through ReportRuntimeError, with the source line of the call, and then
// return: the rest of that call (for PrintToFile, the rest of the line of
// items) is skipped. Answering No in the error box ends the program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <variant>

#include "run_time_errors.h"

// A literal is assigned to a Text as Text("B"), and a Text is begun with a
// literal as Text(" ") + more: GCC 12 at -O3 warns falsely (-Wrestrict) on
// the plain forms, and a warning fails the test command's Release build.
using Text = std::string;

enum class LineEnd { No, Yes };

// ---- window and text grid --------------------------------------------------
void SelectTextScreen();
void SetTextGrid(int columns, int rows);
void PlaceWindow(int x, int y);                  // waits until the window exists
void SetWindowTitle(const Text& title);          // code page 1250 bytes
inline constexpr int kImageMode32Bit = 32;       // the mode LoadImageFile takes
int LoadImageFile(const Text& path, int mode);   // handle below -1, or -1
void SetWindowIcon(int imageHandle);             // waits until the window exists
void ReleaseImage(int imageHandle);
int LoadFont(const Text& path, int pixelHeight, const Text& style);  // >= 32, or -1
void SetScreenFont(int fontHandle,
                   std::source_location where = std::source_location::current());  // 258

// ---- text output -----------------------------------------------------------
// The 16 colours of the text screen, by number.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
void SetTextColor(int foreground, std::optional<int> background = std::nullopt);
void ClearScreen();
void MoveCursor(int row, int column);
int CursorRow();
int CursorColumn();
void PrintText(const Text& item, LineEnd end = LineEnd::No);
void PrintSpaces(int count);

// ---- keyboard --------------------------------------------------------------
// A key is one byte, or two bytes (0, scan code) for an extended key.
Text ReadKeyNoWait();                            // oldest key, or the empty text
Text ReadKeys(int count);                        // first byte of each key, no echo
void WaitForKey(std::optional<double> seconds = std::nullopt);
void InputLine(Text& target);                    // then a line end
void InputLine(std::int16_t& target);            // then a line end

// ---- time ------------------------------------------------------------------
void DelaySeconds(double seconds);
void LimitLoopRate(int perSecond);
Text DateText();                                 // MM-DD-YYYY
Text TimeText();                                 // HH:MM:SS

// ---- sound -----------------------------------------------------------------
// Frequency 0 (a rest) or 37..32767 Hz, ticks of 1/18.2 s from 0 to 65535,
// else run-time error 5.
inline constexpr double kRestFrequency = 0;
void PlayTone(double frequency, double ticks,
              std::source_location where = std::source_location::current());

// ---- files -----------------------------------------------------------------
// A number item is written as FormatNumber's text followed by one blank:
// float in the single-precision form, int in the integer form.
using FileItem = std::variant<Text, float, int>;

void AppendOpen(const Text& path, int fileNumber,
                std::source_location where = std::source_location::current());
// Writes the items one write each, then CR LF when asked; a failing item
// raises its error and the items after it are not written.
void PrintToFile(int fileNumber, std::initializer_list<FileItem> items,
                 LineEnd end = LineEnd::No,
                 std::source_location where = std::source_location::current());
void CloseFile(int fileNumber);
void CloseAllFiles();
int FileExists(const Text& path);                // -1 for an existing file, else 0

// ---- clipboard -------------------------------------------------------------
// How long a read of the clipboard waits for a slow owner: Patient, as long
// as the owner goes on answering (within bounds); BetweenKeyChecks, for a
// loop that polls the clipboard and looks for a key between its reads, at
// most half a second for an answer, and not at all once a key waits.
enum class ClipboardWait { Patient, BetweenKeyChecks };
// Code page 1250, CR LF line ends; the empty text when the owner does not
// answer in time.
Text GetClipboardText(ClipboardWait wait = ClipboardWait::Patient);
void SetClipboardText(const Text& text);

// ---- other programs ---------------------------------------------------------
// Fixed command lines of the program, run through /bin/sh; failures are silent.
void StartCommand(const Text& commandLine);      // returns at once
void RunCommandAndWait(const Text& commandLine); // waits for the command to end
// The desktop's plain text editor, started detached with no file, and ended
// again (only the one this program started).
void StartTextEditor();
void CloseTextEditor();

// ---- program control -------------------------------------------------------
[[noreturn]] void EndProgram();
void ReportRuntimeError(int code,
                        std::source_location where = std::source_location::current());

// Gives every variable of the program its start value and closes every open
// file. The program keeps its variables in one record.
template <class State>
void ResetProgramState(State& state)
{
    state = State{};
    CloseAllFiles();
}

// ---- text and numbers ------------------------------------------------------
Text FormatNumber(float value);                  // single-precision form
Text FormatNumber(int value);                    // integer form
double ParseNumber(const Text& text);
long long RoundToInteger(double value);          // half to even
Text UpperCaseAscii(const Text& text);
Text CharFromCode(int code);
Text MakeSpaces(int count);
Text Substring(const Text& text, int start, int length);  // start counts from 1
Text JoinText(const Text& first, const Text& second);
bool TextEquals(const Text& first, const Text& second);
bool TextGreater(const Text& first, const Text& second);
