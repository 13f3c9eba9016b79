// JPEG files as the icon loader hands them to the JPEG decoder. The decoder
// makes up the rest of a cut file and reads past damaged markers without a
// word, so the marker structure is checked whole beforehand.
#pragma once

#include <string_view>

#include "image_bounds.h"

// True when the file is a sequence of well-formed marker segments from its
// start marker to its end marker: one frame header of a size the bounds
// allow, then a bounded number of scans, each followed by its
// coded data, all inside the file.
bool IsWholeJpeg(std::string_view bytes, const ImageBounds& bounds);
