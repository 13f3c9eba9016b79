// BMP files as the icon loader hands them to the BMP decoder.
#pragma once

#include <string_view>

// True when the header describes an uncompressed picture (plain or with bit
// fields) of at most maxSide x maxSide pixels, with its palette and every
// row of its pixels inside the file.
bool IsWholeBmp(std::string_view bytes, int maxSide);
