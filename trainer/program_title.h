// The program's name and version, as the window title and the send log's
// block header give it (code page 1250: "ó" is 0xF3).
#pragma once

#include <string_view>

inline constexpr std::string_view kProgramTitle =
    "Kopzenit - Oktat\xF3 - Beacon program v1.01/2015 by QX7RV";
