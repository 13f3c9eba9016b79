// The text helpers of the programs: byte strings, compared byte by byte as
// unsigned values.
#include <algorithm>

#include "screen.h"

Text UpperCaseAscii(const Text& text)
{
    Text upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

Text CharFromCode(int code)
{
    return Text(1, static_cast<char>(code & 0xFF));
}

Text MakeSpaces(int count)
{
    return Text(static_cast<std::size_t>(std::max(0, count)), ' ');
}

Text Substring(const Text& text, int start, int length)
{
    const auto size = static_cast<int>(text.size());
    const int first = std::max(1, start);
    if (first > size || length <= 0) {
        return Text{};
    }
    return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(length));
}

Text JoinText(const Text& first, const Text& second)
{
    return first + second;
}

bool TextEquals(const Text& first, const Text& second)
{
    return first == second;
}

// std::string compares as unsigned bytes, so the accented letters of code
// page 1250 sort after the plain ones.
bool TextGreater(const Text& first, const Text& second)
{
    return first.compare(second) > 0;
}
