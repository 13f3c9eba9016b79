// Numbers as the programs show and read them: the single-precision print
// form with at most seven significant digits, and the forgiving scan that
// reads as much of a number as a text begins with.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "screen.h"

namespace {

constexpr int kSignificantDigits = 7;
// Decimal exponents shown in the plain form; outside them the E form.
constexpr int kPlainExponentLow = -3;
constexpr int kPlainExponentHigh = kSignificantDigits - 1;

struct DecimalDigits {
    Text digits;    // significant digits, no trailing zeros
    int exponent;   // of the first digit: value = 0.d1d2... * 10^(exponent+1)
};

// The fewest digits, at most seven, that read back as the same single.
DecimalDigits SignificantDigits(float magnitude)
{
    char buffer[40];
    for (int digits = 1; digits <= kSignificantDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(magnitude));
        if (std::strtof(buffer, nullptr) == magnitude) {
            break;
        }
    }
    const Text text = buffer;
    const auto e = text.find('e');
    Text digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return {digits, std::atoi(text.c_str() + e + 1)};
}

Text PlainForm(const DecimalDigits& d)
{
    const int length = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return Text(".").append(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    if (length <= d.exponent + 1) {
        return d.digits + Text(static_cast<std::size_t>(d.exponent + 1 - length), '0');
    }
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

Text ExponentForm(const DecimalDigits& d)
{
    Text mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        mantissa += '.';
        mantissa += d.digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return mantissa + exponent;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitValue(char c)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 99;
}

// Reads the text byte by byte, passing over blanks and tabs.
class Scanner {
public:
    explicit Scanner(const Text& text) : text_(text) {}

    char Peek()
    {
        while (position_ < text_.size() && IsBlank(text_[position_])) {
            ++position_;
        }
        return position_ < text_.size() ? text_[position_] : '\0';
    }
    void Skip() { ++position_; }

private:
    const Text& text_;
    std::size_t position_ = 0;
};

// &H and &O: the 16-bit and 32-bit forms are signed, as integer constants are.
double ParseRadixNumber(Scanner& scan, int radix)
{
    std::uint64_t value = 0;
    while (DigitValue(scan.Peek()) < radix) {
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(DigitValue(scan.Peek()));
        scan.Skip();
        if (value > 0xFFFFFFFFull) {
            return static_cast<double>(value);
        }
    }
    if (value <= 0xFFFFu) {
        return static_cast<std::int16_t>(value);
    }
    return static_cast<std::int32_t>(value);
}

void ReadDigits(Scanner& scan, Text& into)
{
    while (IsDigit(scan.Peek())) {
        into += scan.Peek();
        scan.Skip();
    }
}

double ParseDecimalNumber(Scanner& scan)
{
    Text number;
    if (scan.Peek() == '-' || scan.Peek() == '+') {
        number += scan.Peek();
        scan.Skip();
    }
    ReadDigits(scan, number);
    if (scan.Peek() == '.') {
        number += '.';
        scan.Skip();
        ReadDigits(scan, number);
    }
    if (number.find_first_of("0123456789") == Text::npos) {
        return 0;
    }
    const char marker = scan.Peek();
    if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
        scan.Skip();
        Text exponent = "e";
        if (scan.Peek() == '-' || scan.Peek() == '+') {
            exponent += scan.Peek();
            scan.Skip();
        }
        const auto before = exponent.size();
        ReadDigits(scan, exponent);
        if (exponent.size() > before) {
            number += exponent;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

Text FormatNumber(float value)
{
    const Text sign = value < 0 ? "-" : " ";
    if (value == 0) {
        return " 0";
    }
    if (!std::isfinite(value)) {
        return sign + (std::isnan(value) ? "NAN" : "INF");
    }
    const DecimalDigits d = SignificantDigits(std::fabs(value));
    if (d.exponent < kPlainExponentLow || d.exponent > kPlainExponentHigh) {
        return sign + ExponentForm(d);
    }
    return sign + PlainForm(d);
}

Text FormatNumber(int value)
{
    return Text(value < 0 ? "" : " ") + std::to_string(value);
}

double ParseNumber(const Text& text)
{
    Scanner scan(text);
    if (scan.Peek() == '&') {
        scan.Skip();
        const char kind = scan.Peek();
        if (kind == 'h' || kind == 'H') {
            scan.Skip();
            return ParseRadixNumber(scan, 16);
        }
        if (kind == 'o' || kind == 'O') {
            scan.Skip();
            return ParseRadixNumber(scan, 8);
        }
        return 0;
    }
    return ParseDecimalNumber(scan);
}

long long RoundToInteger(double value)
{
    // Beyond the range of the result the nearest end of it stands in.
    constexpr double kLimit = 9.2e18;
    if (std::isnan(value)) {
        return 0;
    }
    if (std::fabs(value) >= kLimit) {
        return value < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    // The default rounding mode takes a half to the even neighbour.
    return std::llrint(value);
}
