// The window icon as the desktop gets it: window managers show icons at
// most a few hundred pixels, and an X server refuses a property change
// longer than one request, which would end a program that uses the
// default error handling.
#pragma once

#include <cstddef>

#include "image.h"

// The longest side of an icon handed to the desktop.
constexpr int kLargestIconSide = 256;
// Without the BIG-REQUESTS extension an X request carries at most 65535
// four-byte units; the icon property's request takes six of them, the
// icon's width and height two more, and every pixel one.
constexpr std::size_t kMostIconPixels = 65535 - 6 - 2;

// The image itself when it fits both bounds; else scaled down to fit, its
// aspect kept, each pixel the average of the pixels it covers.
Image IconForDesktop(const Image& image);
