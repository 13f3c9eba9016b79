#include "code_page.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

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
        ConvertInto(output, input, replacement, skipLength);
        return output;
    }

    // The same, appended to output.
    template <class SkipLength>
    void ConvertInto(std::string& output, std::string_view input, std::string_view replacement,
                     SkipLength skipLength)
    {
        if (!Usable()) {
            return;
        }
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::array<char, 1024> buffer;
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

// A character read from UTF-8: its code point and the bytes it took; a
// length of 0 marks a broken sequence. The sequences taken are the ones
// glibc's UTF-8 decoder takes: no overlong forms and no surrogates, but the
// old five- and six-byte forms, whose values lie beyond Unicode.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Utf8Character DecodeUtf8(std::string_view rest)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    } else if (lead >= 0xF8 && lead < 0xFC) {
        length = 5, smallest = 0x200000, codePoint = lead & 0x03;
    } else if (lead >= 0xFC && lead < 0xFE) {
        length = 6, smallest = 0x4000000, codePoint = lead & 0x01;
    } else {
        return {};
    }
    if (rest.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate) {
        return {};
    }
    return {codePoint, length};
}

std::string EncodeUtf8(char32_t codePoint)
{
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | codePoint >> 6);
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | codePoint >> 12);
        bytes += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | codePoint >> 18);
        bytes += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

constexpr char32_t kPlaneSize = 0x10000;
constexpr std::size_t kPlanes = 17;
constexpr char32_t kLastCodePoint = kPlanes * kPlaneSize - 1;

// The code page 1250 forms of one Unicode plane's characters, each found
// once by glibc's conversion with transliteration, so a text converts in
// one pass of table look-ups whatever its characters (converting a long
// text through iconv directly costs a call and a reset for every character
// it cannot take).
class PlaneForms {
public:
    explicit PlaneForms(char32_t plane)
    {
        const TransliterationLocale locale;
        Converter converter("CP1250//TRANSLIT", "UTF-8");
        ends_.reserve(kPlaneSize);
        for (char32_t low = 0; low < kPlaneSize; ++low) {
            const char32_t codePoint = plane * kPlaneSize + low;
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
                forms_ += kReplacement;   // never looked up: no UTF-8 sequence gives it
            } else {
                converter.ConvertInto(forms_, EncodeUtf8(codePoint), std::string_view(&kReplacement, 1),
                                      BrokenUtf8Length);
            }
            ends_.push_back(static_cast<std::uint32_t>(forms_.size()));
        }
    }

    std::string_view Form(char32_t codePoint) const
    {
        const std::size_t low = codePoint % kPlaneSize;
        const std::size_t begin = low == 0 ? 0 : ends_[low - 1];
        return std::string_view(forms_).substr(begin, ends_[low] - begin);
    }

private:
    std::string forms_;
    std::vector<std::uint32_t> ends_;
};

// A plane's table is made when a text first holds one of its characters.
const PlaneForms& FormsOfPlane(char32_t plane)
{
    static std::array<std::once_flag, kPlanes> made;
    static std::array<std::unique_ptr<PlaneForms>, kPlanes> planes;
    std::call_once(made[plane], [plane] { planes[plane] = std::make_unique<PlaneForms>(plane); });
    return *planes[plane];
}

// The forms of one conversion, with the planes it has met at hand.
class CodePageForms {
public:
    void Append(std::string& bytes, char32_t codePoint)
    {
        if (codePoint > kLastCodePoint) {
            bytes += kReplacement;
            return;
        }
        const PlaneForms*& plane = planes_[codePoint / kPlaneSize];
        if (plane == nullptr) {
            plane = &FormsOfPlane(codePoint / kPlaneSize);
        }
        const std::string_view form = plane->Form(codePoint);
        if (form.size() == 1) {
            bytes += form.front();
        } else {
            bytes += form;
        }
    }

private:
    std::array<const PlaneForms*, kPlanes> planes_{};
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
    std::string bytes;
    bytes.reserve(utf8.size());
    CodePageForms forms;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t asciiBegin = i;
        while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
        }
        bytes.append(utf8, asciiBegin, i - asciiBegin);
        if (i == utf8.size()) {
            break;
        }
        const std::string_view rest = utf8.substr(i);
        const Utf8Character character = DecodeUtf8(rest);
        if (character.length == 0) {
            bytes += kReplacement;
            i += BrokenUtf8Length(rest);
        } else {
            forms.Append(bytes, character.codePoint);
            i += character.length;
        }
    }
    return bytes;
}

std::string Latin1ToUtf8(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char byte : latin1) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            utf8 += byte;
        } else {
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Character character = DecodeUtf8(utf8);
        if (character.length == 0 || character.codePoint > 0xFF) {
            return std::nullopt;
        }
        latin1 += static_cast<char>(character.codePoint);
        utf8.remove_prefix(character.length);
    }
    return latin1;
}

char32_t Cp437ToUnicode(std::uint8_t byte)
{
    static const std::array<char32_t, 256> table = MakeCp437Table();
    return table[byte];
}
