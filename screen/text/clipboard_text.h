// The desktop clipboard holds UTF-8 with any line ends; the programs read and
// write code page 1250 with CR LF line ends, as a Windows text clipboard
// gives them: the programs break lines only at CR.
#pragma once

#include <string>
#include <string_view>

// Up to the first 0 byte; every CR LF, lone LF and lone CR becomes CR LF.
std::string ClipboardTextFromDesktop(std::string_view utf8);
// CR LF becomes LF.
std::string ClipboardTextToDesktop(std::string_view cp1250);
