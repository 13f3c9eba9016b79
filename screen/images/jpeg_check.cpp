#include "jpeg_check.h"

#include <cstdint>
#include <optional>

#include "byte_order.h"

namespace {

constexpr std::uint32_t kMarker = 0xFF;
constexpr std::uint32_t kStartOfImage = 0xD8;
constexpr std::uint32_t kEndOfImage = 0xD9;
constexpr std::uint32_t kStartOfScan = 0xDA;
// A progressive file needs about ten scans; every scan is another pass
// over the whole picture.
constexpr int kMaxScans = 32;

bool IsFrameHeader(std::uint32_t marker)
{
    // SOF0..SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsRestart(std::uint32_t marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

bool FrameFits(std::string_view segment, const ImageBounds& bounds)
{
    // precision, height, width, components, then 3 bytes a component
    if (segment.size() < 6) {
        return false;
    }
    const std::uint32_t height = BigEndian(segment, 1, 2);
    const std::uint32_t width = BigEndian(segment, 3, 2);
    const std::uint32_t components = ByteAt(segment, 5);
    return bounds.Allow(width, height) && components >= 1 && components <= 4
        && segment.size() == 6 + 3 * components;
}

// Where the coded data after a scan header ends: at the first marker that is
// neither a stuffed FF 00 nor a restart marker.
std::optional<std::size_t> EndOfCodedData(std::string_view bytes, std::size_t offset)
{
    for (std::size_t i = offset; i + 1 < bytes.size(); ++i) {
        if (ByteAt(bytes, i) != kMarker) {
            continue;
        }
        const std::uint32_t next = ByteAt(bytes, i + 1);
        if (next != 0 && next != kMarker && !IsRestart(next)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsWholeJpeg(std::string_view bytes, const ImageBounds& bounds)
{
    if (bytes.size() < 2 || ByteAt(bytes, 0) != kMarker || ByteAt(bytes, 1) != kStartOfImage) {
        return false;
    }
    bool frame = false;
    int scans = 0;
    std::size_t offset = 2;
    while (offset + 2 <= bytes.size()) {
        if (ByteAt(bytes, offset) != kMarker) {
            return false;
        }
        const std::uint32_t marker = ByteAt(bytes, offset + 1);
        offset += 2;
        if (marker == kMarker) {
            --offset;   // a fill byte before the marker
            continue;
        }
        if (marker == kEndOfImage) {
            return frame && scans > 0;
        }
        if (marker == 0 || marker == kStartOfImage || IsRestart(marker) || offset + 2 > bytes.size()) {
            return false;
        }
        const std::uint32_t length = BigEndian(bytes, offset, 2);
        if (length < 2 || offset + length > bytes.size()) {
            return false;
        }
        const std::string_view segment = bytes.substr(offset + 2, length - 2);
        offset += length;
        if (IsFrameHeader(marker)) {
            if (frame || !FrameFits(segment, bounds)) {
                return false;
            }
            frame = true;
        } else if (marker == kStartOfScan) {
            if (!frame || ++scans > kMaxScans) {
                return false;
            }
            const std::optional<std::size_t> end = EndOfCodedData(bytes, offset);
            if (!end) {
                return false;
            }
            offset = *end;
        }
    }
    return false;
}
