// Reading fixed-width numbers from file bytes; the caller checks that they
// lie inside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The unsigned char cast keeps bytes from 0x80 up from turning negative before widening.
inline std::uint32_t ByteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

inline std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value = (value << 8) | ByteAt(bytes, offset + i);
    }
    return value;
}

inline std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, int width)
{
    std::uint32_t value = 0;
    // Starting at the last byte and shifting left puts the first byte lowest; e.g. bytes 34 12
    // give 0x1234.
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | ByteAt(bytes, offset + i);
    }
    return value;
}
