/*
 * Converts clipboard text between desktop UTF-8 and code page 1250. Incoming text is cut at its
 * first 0 byte and given CR LF line ends. Outgoing text drops the CR of each CR LF before
 * conversion.
 */
#include "clipboard_text.h"

#include "code_page.h"

// Runs without line ends are copied whole.
std::string ClipboardTextFromDesktop(std::string_view utf8)
{
    const std::string bytes = Utf8ToCp1250(utf8.substr(0, utf8.find('\0')));
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    std::size_t runBegin = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        text.append(bytes, runBegin, i - runBegin);
        text += "\r\n";
        // A CR followed by LF is one line end, so "a\r\nb" gives one CR LF, not two.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        runBegin = i + 1;
    }
    text.append(bytes, runBegin);
    return text;
}

std::string ClipboardTextToDesktop(std::string_view cp1250)
{
    std::string text;
    text.reserve(cp1250.size());
    for (std::size_t i = 0; i < cp1250.size(); ++i) {
        if (cp1250[i] != '\r' || i + 1 >= cp1250.size() || cp1250[i + 1] != '\n') {
            text += cp1250[i];
        }
    }
    return Cp1250ToUtf8(text);
}
