// Conversions between the programs' code pages and Unicode: code page 1250
// (the programs' texts) to and from UTF-8 (the desktop's), ISO 8859-1 (old
// X11 texts) to UTF-8, and code page 437 (the screen's glyphs) to Unicode
// for looking glyphs up in TrueType fonts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bytes the code page leaves undefined become "?".
std::string Cp1250ToUtf8(std::string_view bytes);
// A character the code page lacks becomes its closest plain form (n for n
// with tilde), else "?"; so does a broken UTF-8 sequence. Linear time.
std::string Utf8ToCp1250(std::string_view utf8);
// ISO 8859-1 (an X11 STRING) to UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);
// UTF-8 to ISO 8859-1; nothing when a character lies beyond it or a
// sequence is broken.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);
// The character a code page 437 byte shows, the symbols of 1..31 and 127
// included (0 is a blank).
char32_t Cp437ToUnicode(std::uint8_t byte);
