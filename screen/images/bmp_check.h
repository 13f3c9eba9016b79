// BMP files as the icon loader hands them to the BMP decoder.
#pragma once

#include <string_view>

#include "image_bounds.h"

// True when the header describes an uncompressed picture (plain or with bit
// fields) of a size the bounds allow, with its palette and every
// row of its pixels inside the file.
bool IsWholeBmp(std::string_view bytes, const ImageBounds& bounds);
