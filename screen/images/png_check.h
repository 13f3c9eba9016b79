// PNG files as the icon loader hands them to the PNG decoder. The decoder
// prints its complaints about damaged data on the standard error stream and
// can read past the end of a cut file without end, so it is given only
// files checked whole beforehand, and only the chunks a picture needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "image_bounds.h"

inline constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

// The file's header, palette, transparency, image data and end chunks, as
// they stand in it, when the whole file up to its end chunk is sound: every
// chunk inside the file with its right check sum; the chunks in the order
// the format demands, each of the right length and with values it allows;
// a size the bounds allow; the image data a complete zlib stream
// that inflates to exactly the rows the header declares, each row with a
// known filter. Nothing otherwise. Other ancillary chunks (colour spaces,
// texts, times...) are left out: the picture does not need them.
std::optional<std::string> PngForDecoder(std::string_view bytes, const ImageBounds& bounds);
