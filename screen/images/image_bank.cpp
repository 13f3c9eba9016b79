/*
 * Turns a bounded image file into RGBA pixels held under negative handles, with nothing decoded
 * before it is checked. DecodeImage detects the kind from the content, and CheckedForDecoder
 * validates the bytes whole and may return different bytes for a PNG. DecodeWith then runs that
 * kind's single SDL_image loader on a memory stream, and the surface is converted to RGBA32 and
 * copied out. ImageBank::Load reads at most kMaxImageFileBytes and returns -1 on any failure.
 */
#include "image_bank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "bmp_check.h"
#include "bounded_file.h"
#include "byte_order.h"
#include "jpeg_check.h"
#include "png_check.h"

namespace {

constexpr std::size_t kBmpSizeOffset = 2;

bool IsBmp(std::string_view bytes)
{
    // The stored size must equal the byte count exactly, so a cut or padded BMP is detected as no
    // kind at all.
    return bytes.size() >= kBmpSizeOffset + 4 && bytes.starts_with("BM")
        && LittleEndian(bytes, kBmpSizeOffset, 4) == bytes.size();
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

// The bytes the decoder of that kind is given: checked whole, and for a
// PNG only the chunks a picture needs.
std::optional<std::string> CheckedForDecoder(ImageKind kind, const std::string& bytes)
{
    switch (kind) {
    case ImageKind::Png: return PngForDecoder(bytes, kMaxImage);
    // BMP and JPEG bytes pass through unchanged once checked; a failed check gives nothing, so no
    // decoder runs.
    case ImageKind::Bmp: return IsWholeBmp(bytes, kMaxImage) ? std::optional(bytes) : std::nullopt;
    case ImageKind::Jpeg: return IsWholeJpeg(bytes, kMaxImage) ? std::optional(bytes) : std::nullopt;
    case ImageKind::None: break;
    }
    return std::nullopt;
}

// Only the one decoder is called: SDL_image's general loaders would look
// at the content again and might hand it to any of their decoders.
SDL_Surface* DecodeWith(ImageKind kind, SDL_RWops* stream)
{
    switch (kind) {
    case ImageKind::Png: return IMG_LoadPNG_RW(stream);
    case ImageKind::Bmp: return IMG_LoadBMP_RW(stream);
    case ImageKind::Jpeg: return IMG_LoadJPG_RW(stream);
    case ImageKind::None: break;
    }
    return nullptr;
}

struct StreamCloser {
    // The loaders in DecodeWith leave the stream open, so this closer frees it on every return
    // from DecodeImage.
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

}  // namespace

ImageKind DetectImageKind(const std::string& bytes)
{
    const std::string_view view(bytes);
    if (view.starts_with(kPngSignature)) {
        return ImageKind::Png;
    }
    if (IsBmp(view)) {
        return ImageKind::Bmp;
    }
    if (view.starts_with("\xFF\xD8")) {
        return ImageKind::Jpeg;
    }
    return ImageKind::None;
}

std::optional<Image> DecodeImage(const std::string& bytes)
{
    const ImageKind kind = DetectImageKind(bytes);
    const std::optional<std::string> checked = CheckedForDecoder(kind, bytes);
    if (!checked) {
        return std::nullopt;
    }
    const std::unique_ptr<SDL_RWops, StreamCloser> stream(
        SDL_RWFromConstMem(checked->data(), static_cast<int>(checked->size())));
    if (!stream) {
        return std::nullopt;
    }
    SurfaceHandle rgba;
    {
        const SurfaceHandle decoded(DecodeWith(kind, stream.get()));
        if (!decoded) {
            return std::nullopt;
        }
        // RGBA32 gives R, G, B, A byte order, the layout Image stores.
        rgba.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }   // the decoded surface is gone before the pixels are copied
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        return std::nullopt;
    }
    return CopyPixels(*rgba);
}

int ImageBank::Load(const std::string& path)
{
    const std::optional<std::string> bytes = ReadBoundedRegularFile(path, kMaxImageFileBytes);
    if (!bytes) {
        return -1;
    }
    std::optional<Image> image = DecodeImage(*bytes);
    if (!image) {
        return -1;
    }
    // Handles run -2, -3 and on down, so none equals the -1 failure value.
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
