// The built-in code page 437 fonts as one-bit rows, the leftmost pixel in
// the highest bit, one byte per row, glyph after glyph in byte order. The
// build generates their definitions from Debian's console fonts.
#pragma once

#include <cstdint>

namespace built_in_fonts {
extern const std::uint8_t k8x8[256 * 8];
extern const std::uint8_t k8x14[256 * 14];
extern const std::uint8_t k8x16[256 * 16];
}  // namespace built_in_fonts
