/*
 * Checks a BMP's headers against its own length before any decoder sees it. IsWholeBmp reads the
 * header size after the 14-byte file header. PictureOf reads the picture fields at the offsets of
 * that header form. The picture must then pass the bounds, a depth and compression pair from
 * KnownLayout, a palette ending by the pixel offset and rows that fit in the file.
 */
#include "bmp_check.h"

#include <cstdint>

#include "byte_order.h"

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;      // OS/2 1.x: 16-bit sizes
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kBitFieldsBytes = 12;   // after a 40-byte header
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kBitFields = 3;

struct Picture {
    std::int64_t width = 0;
    std::int64_t height = 0;   // negative: the rows run top down
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t colorsUsed = 0;
    // Entries are four bytes except with the 12-byte header, where PictureOf sets three.
    std::uint32_t paletteEntryBytes = 4;
};

bool KnownHeaderSize(std::uint32_t size)
{
    return size == kCoreHeader || size == kInfoHeader || size == 52 || size == 56 || size == 108 || size == 124;
}

Picture PictureOf(std::string_view bytes, std::uint32_t headerSize)
{
    Picture picture;
    if (headerSize == kCoreHeader) {
        picture.width = LittleEndian(bytes, 18, 2);
        picture.height = LittleEndian(bytes, 20, 2);
        picture.planes = LittleEndian(bytes, 22, 2);
        picture.bitsPerPixel = LittleEndian(bytes, 24, 2);
        picture.paletteEntryBytes = 3;
        return picture;
    }
    // Casting to int32 first keeps a negative height negative in the 64-bit field.
    picture.width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    picture.height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    picture.planes = LittleEndian(bytes, 26, 2);
    picture.bitsPerPixel = LittleEndian(bytes, 28, 2);
    picture.compression = LittleEndian(bytes, 30, 4);
    picture.colorsUsed = LittleEndian(bytes, 46, 4);
    return picture;
}

bool KnownLayout(const Picture& picture)
{
    switch (picture.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 24: return picture.compression == kPlain;
    case 16:
    case 32: return picture.compression == kPlain || picture.compression == kBitFields;
    default: return false;
    }
}

std::uint64_t PaletteEntries(const Picture& picture)
{
    if (picture.bitsPerPixel > 8) {
        return picture.colorsUsed;
    }
    // With no colour count, a full palette of 2^bits entries is assumed, e.g. 256 for 8 bits;
    // above 8 bits only the stated count is used.
    return picture.colorsUsed == 0 ? std::uint64_t{1} << picture.bitsPerPixel : picture.colorsUsed;
}

}  // namespace

bool IsWholeBmp(std::string_view bytes, const ImageBounds& bounds)
{
    if (bytes.size() < kFileHeader + 4 || !bytes.starts_with("BM")) {
        return false;
    }
    const std::uint32_t headerSize = LittleEndian(bytes, kFileHeader, 4);
    if (!KnownHeaderSize(headerSize) || bytes.size() < kFileHeader + headerSize) {
        return false;
    }
    const Picture picture = PictureOf(bytes, headerSize);
    // Rows count either way; e.g. a height of -100 gives 100 rows.
    const std::int64_t rows = picture.height < 0 ? -picture.height : picture.height;
    if (picture.width < 1 || !bounds.Allow(static_cast<std::uint64_t>(picture.width), static_cast<std::uint64_t>(rows))
        || picture.planes != 1 || !KnownLayout(picture)) {
        return false;
    }
    if (picture.bitsPerPixel <= 8 && picture.colorsUsed > (1u << picture.bitsPerPixel)) {
        return false;
    }
    // Three 4-byte masks are counted only after the 40-byte header; other header sizes add nothing
    // for them.
    const std::uint64_t fields = headerSize == kInfoHeader && picture.compression == kBitFields ? kBitFieldsBytes : 0;
    const std::uint64_t paletteEnd
        = kFileHeader + headerSize + fields + PaletteEntries(picture) * picture.paletteEntryBytes;
    const std::uint64_t pixelStart = LittleEndian(bytes, 10, 4);
    // Rows are padded to whole 4-byte units: width 10 at 24 bits is 240 bits, and (240+31)/32*4
    // gives 32 bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(picture.width) * picture.bitsPerPixel + 31) / 32 * 4;
    return paletteEnd <= pixelStart && pixelStart + rowBytes * static_cast<std::uint64_t>(rows) <= bytes.size();
}
