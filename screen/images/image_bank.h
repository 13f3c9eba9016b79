// Images loaded with LoadImageFile: the decoder is chosen by the file's
// content, never by its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "image.h"
#include "image_bounds.h"

enum class ImageKind { None, Png, Bmp, Jpeg };

// Which decoder the content asks for: the PNG signature; "BM" followed by a
// 32-bit little-endian size equal to the file's length; FF D8.
ImageKind DetectImageKind(const std::string& bytes);

// No icon comes near these; a file beyond them is refused unread or
// undecoded. The area keeps the decoders' memory (about 11 bytes a pixel
// at the most, a progressive JPEG's) under 50 MB and their time well under
// a second, whatever a damaged file makes them do.
constexpr std::size_t kMaxImageFileBytes = 16 * 1024 * 1024;
constexpr ImageBounds kMaxImage{4096, 2048 * 2048};

// Used by the logic thread alone; the window gets a copy of an image.
class ImageBank {
public:
    // A handle below -1, or -1 when the file is missing, unreadable, not a
    // regular file, too large or not decodable.
    int Load(const std::string& path);
    const Image* Find(int handle) const;
    void Release(int handle);

private:
    std::map<int, Image> images_;
    int nextHandle_ = -2;   // handles count down from -2
};

// Decodes the bytes with the one decoder their content asks for, after
// checking them whole; nothing when no decoder fits, the check fails (a
// damaged or cut file, a picture beyond kMaxImage) or the decoder
// refuses them. Silent: nothing reaches the standard error stream.
std::optional<Image> DecodeImage(const std::string& bytes);
