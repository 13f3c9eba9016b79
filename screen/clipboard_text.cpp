/*
 * Converts clipboard text between the desktop's UTF-8 and the program's CP1250. Incoming text is
 * cut at its first NUL and converted, and each line break (CR, LF or CRLF) becomes CRLF. Outgoing
 * text has each CRLF reduced to LF before conversion.
 */
#include "clipboard_text.h"

#include "code_page.h"

std::string ClipboardTextFromDesktop(std::string_view utf8)
{
    const std::string bytes = Utf8ToCp1250(utf8.substr(0, utf8.find('\0')));
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += "\r\n";
            // A CRLF pair counts as one break, so "a\r\nb" gives one CRLF, not two.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += bytes[i];
        }
    }
    return text;
}

std::string ClipboardTextToDesktop(std::string_view cp1250)
{
    std::string text;
    text.reserve(cp1250.size());
    for (std::size_t i = 0; i < cp1250.size(); ++i) {
        // Only a CR directly followed by LF is dropped; a lone CR is kept.
        if (cp1250[i] != '\r' || i + 1 >= cp1250.size() || cp1250[i + 1] != '\n') {
            text += cp1250[i];
        }
    }
    return Cp1250ToUtf8(text);
}
