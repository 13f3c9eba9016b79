// A tiny 24-bit 2 x 2 BMP for the tests of icon loading, all one colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace test_bitmap {

inline void PutLittleEndian(std::string& bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// blue, green, red: the byte order of a BMP pixel. sizeField is what the
// header says of the file's length (the right length when not given).
inline std::string SmallBmp(const std::string& bgrPixel, std::optional<std::uint32_t> sizeField = std::nullopt)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kRowBytes = 8;   // 2 pixels of 3 bytes, padded to 4
    constexpr std::uint32_t kLength = kHeaders + 2 * kRowBytes;
    std::string bytes = "BM";
    PutLittleEndian(bytes, sizeField.value_or(kLength), 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, kHeaders, 4);
    for (const std::uint32_t field : {40u, 2u, 2u}) {   // info header size, width, height
        PutLittleEndian(bytes, field, 4);
    }
    PutLittleEndian(bytes, 1, 2);    // planes
    PutLittleEndian(bytes, 24, 2);   // bits per pixel
    for (int field = 0; field < 6; ++field) {
        PutLittleEndian(bytes, 0, 4);
    }
    for (int row = 0; row < 2; ++row) {
        bytes += bgrPixel + bgrPixel + std::string(2, '\0');
    }
    return bytes;
}

}  // namespace test_bitmap
