#include "code_page.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

constexpr char kReplacement = '?';

// One conversion with glibc iconv; a byte sequence it cannot take is
// replaced and skipped, so the result is always complete.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (Usable()) {
            iconv_close(handle_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // skipLength tells how many input bytes, from the one iconv refused,
    // make one character that cannot be converted.
    template <class SkipLength>
    std::string Convert(std::string_view input, std::string_view replacement, SkipLength skipLength)
    {
        std::string output;
        if (!Usable()) {
            return output;
        }
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::array<char, 1024> buffer{};
        while (inLeft > 0) {
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer.data(), out);
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
                continue;
            }
            output.append(replacement);
            const std::size_t skip = skipLength(std::string_view(in, inLeft));
            in += skip;
            inLeft -= skip;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t handle_;
};

std::size_t OneByte(std::string_view)
{
    return 1;
}

// A broken UTF-8 sequence is skipped up to the next byte that may begin a
// character, so the characters after it survive.
std::size_t BrokenUtf8Length(std::string_view rest)
{
    constexpr std::size_t kLongestSequence = 4;
    std::size_t length = 1;
    while (length < std::min(rest.size(), kLongestSequence)
           && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// glibc finds the plain forms of characters in the locale's
// transliteration tables, which the plain C locale lacks; C.UTF-8 has them.
// The locale is switched for this thread only.
class TransliterationLocale {
public:
    TransliterationLocale() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
    {
        if (locale_ != static_cast<locale_t>(nullptr)) {
            previous_ = uselocale(locale_);
        }
    }
    ~TransliterationLocale()
    {
        if (locale_ != static_cast<locale_t>(nullptr)) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    TransliterationLocale(const TransliterationLocale&) = delete;
    TransliterationLocale& operator=(const TransliterationLocale&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

// The symbols the screen shows for the control bytes, which iconv maps to
// control characters instead.
constexpr std::array<char32_t, 32> kCp437ControlSymbols = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t kCp437House = U'\u2302';  // byte 127

std::array<char32_t, 256> MakeCp437Table()
{
    std::array<char32_t, 256> table{};
    Converter converter("UTF-32LE", "CP437");
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        const std::string out = converter.Convert(std::string_view(&in, 1), "", OneByte);
        if (out.size() == 4) {
            table[byte] = static_cast<char32_t>(static_cast<unsigned char>(out[0])
                                                | static_cast<unsigned char>(out[1]) << 8
                                                | static_cast<unsigned char>(out[2]) << 16
                                                | static_cast<unsigned char>(out[3]) << 24);
        }
    }
    for (std::size_t byte = 0; byte < kCp437ControlSymbols.size(); ++byte) {
        table[byte] = kCp437ControlSymbols[byte];
    }
    table[127] = kCp437House;
    return table;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes)
{
    Converter converter("UTF-8", "CP1250");
    return converter.Convert(bytes, std::string_view(&kReplacement, 1), OneByte);
}

std::string Utf8ToCp1250(std::string_view utf8)
{
    const TransliterationLocale locale;
    Converter converter("CP1250//TRANSLIT", "UTF-8");
    return converter.Convert(utf8, std::string_view(&kReplacement, 1), BrokenUtf8Length);
}

char32_t Cp437ToUnicode(std::uint8_t byte)
{
    static const std::array<char32_t, 256> table = MakeCp437Table();
    return table[byte];
}
