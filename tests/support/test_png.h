// Small PNG files built chunk by chunk, for the tests of icon loading:
// whole ones and ones damaged in one chosen way.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace test_png {

inline std::string BigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A chunk with its length and right check sum.
inline std::string Chunk(const std::string& type, const std::string& data)
{
    const std::string typeAndData = type + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + typeAndData + BigEndian32(static_cast<std::uint32_t>(sum));
}

inline std::string Deflated(const std::string& raw)
{
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    out.resize(size);
    return out;
}

inline const std::string kSignature("\x89PNG\r\n\x1A\n", 8);

inline std::string Header(std::uint32_t width, std::uint32_t height, char bitDepth, char colorType, char interlace)
{
    return Chunk("IHDR", BigEndian32(width) + BigEndian32(height) + bitDepth + colorType + std::string(2, '\0') + interlace);
}

// An 8-bit RGBA header, not interlaced.
inline std::string RgbaHeader(std::uint32_t width, std::uint32_t height)
{
    return Header(width, height, 8, 6, 0);
}

// The rows of an 8-bit RGBA picture, all of one opaque red, each with
// filter byte 0.
inline std::string RedRows(std::uint32_t width, std::uint32_t height)
{
    std::string row(1, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
        row += std::string("\xFF\x00\x00\xFF", 4);
    }
    std::string rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        rows += row;
    }
    return rows;
}

// A whole red RGBA PNG; the chunks given come between header and data.
inline std::string RedPng(std::uint32_t width, std::uint32_t height, const std::string& chunksBeforeData = "")
{
    return kSignature + RgbaHeader(width, height) + chunksBeforeData
        + Chunk("IDAT", Deflated(RedRows(width, height))) + Chunk("IEND", "");
}

}  // namespace test_png
