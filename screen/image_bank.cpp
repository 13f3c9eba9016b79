/*
 * Reads an image file whole, picks a decoder from its leading bytes, decodes it with SDL_image and
 * keeps the pixels as 32-bit RGBA under a negative handle. DetectImageKind feeds SdlImageType,
 * whose type name steers IMG_LoadTyped_RW. The surface is then converted to RGBA32, copied row by
 * row into an Image and freed. ImageBank::Load returns -1 on any failure, and Find and Release
 * look up handles Load returned.
 */
#include "image_bank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <cstdio>
#include <memory>

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kBmpSizeOffset = 2;

bool StartsWith(const std::string& bytes, const unsigned char* prefix, std::size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

std::uint32_t LittleEndian32(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Byte i is shifted up 8*i bits, so the first byte ends up lowest; IsBmp checks that the
        // four bytes exist.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

bool IsBmp(const std::string& bytes)
{
    // A BMP is recognised only when its stored size equals the byte count exactly, so a cut or
    // padded file is no kind at all.
    return bytes.size() >= kBmpSizeOffset + 4 && bytes[0] == 'B' && bytes[1] == 'M'
        && LittleEndian32(bytes, kBmpSizeOffset) == bytes.size();
}

const char* SdlImageType(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Png: return "PNG";
    case ImageKind::Bmp: return "BMP";
    case ImageKind::Jpeg: return "JPG";
    case ImageKind::None: break;
    }
    // None has no SDL_image type, and DecodeImage stops on this null.
    return nullptr;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

Image CopyPixels(const SDL_Surface& surface)
{
    Image image;
    image.width = surface.w;
    image.height = surface.h;
    // Rows are copied one at a time because the surface pitch can exceed width*4, while Image rows
    // are packed.
    image.rgba.resize(static_cast<std::size_t>(surface.w) * surface.h);
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * surface.w, pixels + row * surface.pitch,
                    static_cast<std::size_t>(surface.w) * 4);
    }
    return image;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 65536> buffer{};
    std::size_t count = 0;
    // fread returns zero both at end of file and on error; ferror then tells the two apart.
    while ((count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        bytes.append(buffer.data(), count);
    }
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

ImageKind DetectImageKind(const std::string& bytes)
{
    if (StartsWith(bytes, kPngSignature.data(), kPngSignature.size())) {
        return ImageKind::Png;
    }
    if (IsBmp(bytes)) {
        return ImageKind::Bmp;
    }
    constexpr unsigned char kJpegStart[] = {0xFF, 0xD8};
    if (StartsWith(bytes, kJpegStart, sizeof kJpegStart)) {
        return ImageKind::Jpeg;
    }
    return ImageKind::None;
}

std::optional<Image> DecodeImage(const std::string& bytes)
{
    const char* type = SdlImageType(DetectImageKind(bytes));
    if (type == nullptr) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return std::nullopt;
    }
    // Passing 1 makes SDL_image close the stream itself, whether or not decoding succeeds.
    const SurfaceHandle decoded(IMG_LoadTyped_RW(stream, 1, type));
    if (!decoded) {
        return std::nullopt;
    }
    // RGBA32 puts bytes in R, G, B, A order, the layout Image stores; an empty result is refused.
    const SurfaceHandle rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        return std::nullopt;
    }
    return CopyPixels(*rgba);
}

int ImageBank::Load(const std::string& path)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return -1;
    }
    std::optional<Image> image = DecodeImage(*bytes);
    if (!image) {
        return -1;
    }
    // The first success returns -2, the next -3, so no handle equals the -1 failure value.
    const int handle = nextHandle_--;
    images_.emplace(handle, std::move(*image));
    return handle;
}

const Image* ImageBank::Find(int handle) const
{
    const auto found = images_.find(handle);
    return found == images_.end() ? nullptr : &found->second;
}

void ImageBank::Release(int handle)
{
    images_.erase(handle);
}
