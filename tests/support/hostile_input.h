// What the layer must make of outside input whatever its bytes: the checks
// the fuzz targets run on every input they try, and the unit tests on every
// input that ever failed. Each gives the empty text when the outcome is
// right, else what is wrong with it.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "byte_order.h"
#include "clipboard_text.h"
#include "icon_scale.h"
#include "image_bank.h"
#include "png_check.h"
#include "stderr_capture.h"
#include "true_type_font.h"

namespace hostile_input {

// The pixel height the trainer asks its font for.
constexpr int kFontPixelHeight = 16;

// The PNG's chunks as far as their lengths lie inside, each given its
// right check sum; the rest as it is.
inline std::string WithRightCheckSums(std::string png)
{
    std::size_t offset = kPngSignature.size();
    while (png.size() - offset >= 12) {
        const std::uint32_t length = BigEndian(png, offset, 4);
        if (length > png.size() - offset - 12) {
            break;
        }
        const auto sum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + offset + 4), length + 4);
        for (int i = 0; i < 4; ++i) {
            png[offset + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
        }
        offset += 12 + length;
    }
    return png;
}

// The icon the desktop gets of an image: within one X request's bounds.
inline std::string DesktopIconFault(const Image& image)
{
    const Image icon = IconForDesktop(image);
    const bool fits = icon.width >= 1 && icon.height >= 1 && icon.width <= kLargestIconSide
        && icon.height <= kLargestIconSide && icon.rgba.size() == static_cast<std::size_t>(icon.width) * icon.height
        && icon.rgba.size() <= kMostIconPixels;
    return fits ? "" : "a desktop icon of " + std::to_string(icon.width) + " x " + std::to_string(icon.height);
}

// An icon file's bytes: no image, or one within the bounds with all its
// pixels, whose desktop icon fits one X request; silent either way.
inline std::string ImageOutcomeFault(const std::string& bytes)
{
    StderrCapture errors;
    const std::optional<Image> image = DecodeImage(bytes);
    if (const std::string said = errors.Text(); !said.empty()) {
        return "the image loader wrote on stderr: " + said;
    }
    if (!image) {
        return "";
    }
    if (!kMaxImage.Allow(static_cast<std::uint64_t>(image->width), static_cast<std::uint64_t>(image->height)) || image->rgba.size() != static_cast<std::size_t>(image->width) * image->height) {
        return "an image of " + std::to_string(image->width) + " x " + std::to_string(image->height) + " with "
            + std::to_string(image->rgba.size()) + " pixels";
    }
    return DesktopIconFault(*image);
}

// A mutated PNG nearly always fails its chunks' check sums, which would
// keep a fuzzer at the door; so a PNG is tried a second time with every
// check sum made right.
inline std::string ImageFault(const std::string& bytes)
{
    std::string fault = ImageOutcomeFault(bytes);
    if (fault.empty() && bytes.starts_with(kPngSignature)) {
        fault = ImageOutcomeFault(WithRightCheckSums(bytes));
    }
    return fault;
}

// A font file's bytes: no font, or 256 glyphs in a cell of the asked
// height no more than four times as wide; silent either way.
inline std::string FontFault(const std::string& bytes)
{
    StderrCapture errors;
    const std::optional<GlyphSet> glyphs = RenderTrueTypeFont(bytes, kFontPixelHeight);
    if (const std::string said = errors.Text(); !said.empty()) {
        return "the font loader wrote on stderr: " + said;
    }
    if (!glyphs) {
        return "";
    }
    const CellSize cell = glyphs->cell;
    const bool inBounds = cell.height == kFontPixelHeight && cell.width >= 1
        && cell.width <= kMaxCellWidthPerHeight * kFontPixelHeight;
    if (!inBounds || glyphs->coverage.size() != static_cast<std::size_t>(256) * cell.width * cell.height) {
        return "a font of " + std::to_string(cell.width) + " x " + std::to_string(cell.height) + " cells with "
            + std::to_string(glyphs->coverage.size()) + " coverage values";
    }
    return "";
}

inline bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Line ends only as CR LF pairs, and no 0 byte.
inline bool HasOnlyCrLfLineEnds(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crWithoutLf = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        const bool lfWithoutCr = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        if (text[i] == '\0' || crWithoutLf || lfWithoutCr) {
            return false;
        }
    }
    return true;
}

// The desktop clipboard's bytes: the programs get code page 1250 text with
// CR LF line ends and no 0 byte, and that text goes back to the desktop as
// valid UTF-8.
inline std::string ClipboardFault(const std::string& bytes)
{
    const std::string programs = ClipboardTextFromDesktop(bytes);
    if (!HasOnlyCrLfLineEnds(programs)) {
        return "a line end other than CR LF, or a 0 byte, in the programs' text";
    }
    if (!IsValidUtf8(ClipboardTextToDesktop(programs))) {
        return "the text back on the desktop is not UTF-8";
    }
    return "";
}

}  // namespace hostile_input
