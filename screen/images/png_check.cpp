/*
 * Checks a PNG file whole and rebuilds it from only the chunks a picture needs. ChunksOf walks
 * check-summed chunks from just after the signature to the end chunk. HeaderOf validates the first
 * of them as the header against the bounds. KeptChunks then walks the rest in order, enforcing
 * where the palette, transparency and image data may stand, and pours the image data through one
 * Inflater into one RowWalker, which counts the inflated bytes against the rows PassesOf derives
 * from the header. PngForDecoder puts the signature back in front of the kept chunks, or gives
 * nothing when any step fails.
 */
#include "png_check.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

#include "byte_order.h"

namespace {

// The format allows chunk lengths up to 2^31-1; anything larger is refused before it is used in
// any offset.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;
constexpr std::size_t kChunkFrame = 12;   // length, type, check sum
// The header data is 13 bytes: width and height of four bytes each, then one byte each for depth,
// colour type, compression, filter and interlace, as HeaderOf reads them.
constexpr std::size_t kHeaderLength = 13;

struct Chunk {
    std::string_view type;
    std::string_view data;
    // Used both to step to the next chunk and to copy the chunk unchanged into the kept output.
    std::string_view whole;   // length, type, data and check sum
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
    bool interlaced = false;
};

enum ColorType { kGray = 0, kRgb = 2, kPalette = 3, kGrayAlpha = 4, kRgbAlpha = 6 };

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// ChunkAt has already required four letters, so type[0] exists; an upper-case first letter marks
// the chunk critical.
bool IsCritical(std::string_view type)
{
    return type[0] >= 'A' && type[0] <= 'Z';
}

// The chunk at offset, when it lies inside the bytes with a well-formed
// type and its right check sum.
std::optional<Chunk> ChunkAt(std::string_view bytes, std::size_t offset)
{
    // Subtracting rather than adding avoids overflow; offset is never past the end, because the
    // signature was matched and every chunk taken so far lies inside the bytes.
    if (bytes.size() - offset < kChunkFrame) {
        return std::nullopt;
    }
    const std::uint32_t length = BigEndian(bytes, offset, 4);
    if (length > kMaxChunkLength || bytes.size() - offset - kChunkFrame < length) {
        return std::nullopt;
    }
    // Type and data are taken together because the check sum covers both and not the length.
    const std::string_view typeAndData = bytes.substr(offset + 4, 4 + length);
    for (const char c : typeAndData.substr(0, 4)) {
        if (!IsLetter(c)) {
            return std::nullopt;
        }
    }
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
    // The sum is stored right after the data; for an empty end chunk, length 0, it sits at
    // offset+8 and the whole chunk is 12 bytes.
    if (sum != BigEndian(bytes, offset + 8 + length, 4)) {
        return std::nullopt;
    }
    return Chunk{typeAndData.substr(0, 4), typeAndData.substr(4), bytes.substr(offset, kChunkFrame + length)};
}

// The chunks from the first to the end chunk.
std::optional<std::vector<Chunk>> ChunksOf(std::string_view bytes)
{
    std::vector<Chunk> chunks;
    std::size_t offset = kPngSignature.size();
    // Only the end chunk stops the walk, and bytes after it are never looked at; a file without
    // one fails when ChunkAt runs out of bytes.
    while (chunks.empty() || chunks.back().type != "IEND") {
        const std::optional<Chunk> chunk = ChunkAt(bytes, offset);
        if (!chunk) {
            return std::nullopt;
        }
        chunks.push_back(*chunk);
        offset += chunk->whole.size();
    }
    return chunks;
}

bool DepthFitsColorType(int bitDepth, int colorType)
{
    switch (colorType) {
    case kGray: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case kPalette: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case kRgb:
    case kGrayAlpha:
    case kRgbAlpha: return bitDepth == 8 || bitDepth == 16;
    default: return false;
    }
}

std::optional<Header> HeaderOf(const Chunk& chunk, const ImageBounds& bounds)
{
    // The header must be the first chunk and exactly 13 bytes long.
    if (chunk.type != "IHDR" || chunk.data.size() != kHeaderLength) {
        return std::nullopt;
    }
    Header header;
    header.width = BigEndian(chunk.data, 0, 4);
    header.height = BigEndian(chunk.data, 4, 4);
    header.bitDepth = static_cast<int>(ByteAt(chunk.data, 8));
    header.colorType = static_cast<int>(ByteAt(chunk.data, 9));
    const std::uint32_t compression = ByteAt(chunk.data, 10);
    const std::uint32_t filter = ByteAt(chunk.data, 11);
    const std::uint32_t interlace = ByteAt(chunk.data, 12);
    header.interlaced = interlace == 1;
    // The bounds check keeps huge declared sizes from reaching PassesOf and the row counting.
    if (!bounds.Allow(header.width, header.height) || !DepthFitsColorType(header.bitDepth, header.colorType) || compression != 0 || filter != 0
        || interlace > 1) {
        return std::nullopt;
    }
    return header;
}

int Channels(int colorType)
{
    switch (colorType) {
    case kRgb: return 3;
    case kGrayAlpha: return 2;
    case kRgbAlpha: return 4;
    default: return 1;
    }
}

// The largest sample the bit depth allows, for transparency values.
std::uint32_t MaxSample(const Header& header)
{
    // For example, depth 4 gives 15 and depth 16 gives 65535.
    return header.bitDepth == 16 ? 0xFFFF : (1u << header.bitDepth) - 1;
}

bool PaletteFits(const Chunk& chunk, const Header& header)
{
    const std::size_t entries = chunk.data.size() / 3;
    // Depth 2 allows 4 entries, and depth 8 or more allows 256; colour types other than palette
    // reach here only with depth 8 or 16.
    const std::size_t maxEntries = header.bitDepth >= 8 ? 256 : std::size_t{1} << header.bitDepth;
    return chunk.data.size() % 3 == 0 && entries >= 1 && entries <= maxEntries;
}

bool TransparencyFits(const Chunk& chunk, const Header& header, std::size_t paletteEntries)
{
    switch (header.colorType) {
    // Gray takes one 2-byte sample and RGB takes three, each no larger than the depth allows.
    case kGray: return chunk.data.size() == 2 && BigEndian(chunk.data, 0, 2) <= MaxSample(header);
    case kRgb:
        return chunk.data.size() == 6 && BigEndian(chunk.data, 0, 2) <= MaxSample(header)
            && BigEndian(chunk.data, 2, 2) <= MaxSample(header) && BigEndian(chunk.data, 4, 2) <= MaxSample(header);
    // Palette transparency gives one alpha per entry, never more than the palette has; with no
    // palette before it, paletteEntries is 0, so the check fails.
    case kPalette: return !chunk.data.empty() && chunk.data.size() <= paletteEntries;
    default: return false;   // the colour type has an alpha channel already
    }
}

// One pass of the image data: rows of a filter byte and rowBytes bytes.
struct Pass {
    std::uint64_t rowBytes = 0;
    std::uint64_t rows = 0;
};

// The passes the data holds: one, or Adam7's seven, leaving out empty ones.
std::vector<Pass> PassesOf(const Header& header)
{
    struct Step {
        std::uint32_t x0, y0, dx, dy;
    };
    constexpr std::array<Step, 7> kAdam7 = {
        Step{0, 0, 8, 8}, Step{4, 0, 8, 8}, Step{0, 4, 4, 8}, Step{2, 0, 4, 4},
        Step{0, 2, 2, 4}, Step{1, 0, 2, 2}, Step{0, 1, 1, 2},
    };
    constexpr std::array<Step, 1> kWhole = {Step{0, 0, 1, 1}};
    // For example, RGB with alpha at depth 8 gives 32 bits per pixel.
    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(header.bitDepth) * Channels(header.colorType);
    std::vector<Pass> passes;
    auto add = [&](const Step& step) {
        // Columns and rows are rounded up: a width of 10 gives (10+7)/8 = 2 columns in the first
        // Adam7 step and (10-4+7)/8 = 1 in the second.
        const std::uint64_t columns = header.width > step.x0 ? (header.width - step.x0 + step.dx - 1) / step.dx : 0;
        const std::uint64_t rows = header.height > step.y0 ? (header.height - step.y0 + step.dy - 1) / step.dy : 0;
        // Empty passes carry no filter bytes at all, so they must not be counted.
        if (columns > 0 && rows > 0) {
            // Bits are rounded up to whole bytes: a 10-pixel gray row at depth 1 takes 2 bytes.
            passes.push_back(Pass{(columns * bitsPerPixel + 7) / 8, rows});
        }
    };
    if (header.interlaced) {
        for (const Step& step : kAdam7) {
            add(step);
        }
    } else {
        add(kWhole[0]);
    }
    return passes;
}

// Follows the inflated bytes through the passes' rows, checking each
// row's filter byte.
class RowWalker {
public:
    explicit RowWalker(std::vector<Pass> passes) : passes_(std::move(passes)) {}

    // False when a filter byte is unknown or the bytes run past the rows.
    bool Take(const unsigned char* bytes, std::size_t count)
    {
        // State lasts across calls, because inflated output arrives in pieces of any size and a
        // row may span two of them.
        while (count > 0) {
            // Any byte after the last row of the last pass fails.
            if (pass_ == passes_.size()) {
                return false;
            }
            if (atFilter_) {
                if (*bytes > kLastFilter) {
                    return false;
                }
                atFilter_ = false;
                rowLeft_ = passes_[pass_].rowBytes;
                ++bytes;
                --count;
            }
            // After a filter byte that was the last byte given, taken is 0 and the row stays open
            // for the next call; rowLeft_ is never zero at a row's start, because empty passes
            // were left out.
            const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(rowLeft_, count));
            bytes += taken;
            count -= taken;
            rowLeft_ -= taken;
            if (rowLeft_ == 0 && !atFilter_) {
                NextRow();
            }
        }
        return true;
    }

    bool Finished() const { return pass_ == passes_.size(); }

private:
    static constexpr unsigned char kLastFilter = 4;   // Paeth

    void NextRow()
    {
        atFilter_ = true;
        // When a pass's rows are all done, counting starts again in the next pass.
        if (++row_ == passes_[pass_].rows) {
            row_ = 0;
            ++pass_;
        }
    }

    std::vector<Pass> passes_;
    std::size_t pass_ = 0;
    std::uint64_t row_ = 0;
    std::uint64_t rowLeft_ = 0;
    bool atFilter_ = true;
};

class Inflater {
public:
    Inflater()
    {
        // Window size from the stream's own header, as the decoder takes it.
        ok_ = inflateInit2(&stream_, 0) == Z_OK;
    }
    ~Inflater()
    {
        if (ok_) {
            inflateEnd(&stream_);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Feeds one chunk of compressed data; false on damaged data, on data past
    // the stream's end, or on rows that do not fit.
    bool Feed(std::string_view data, RowWalker& rows)
    {
        // The first call to bring the stream to its end leaves ended_ set; any later non-empty
        // data then fails.
        if (!ok_ || (ended_ && !data.empty())) {
            return false;
        }
        // zlib's input pointer is not const, so the constness is cast away; the input is only
        // read.
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = static_cast<uInt>(data.size());
        // Until the input is used up and no inflated bytes wait inside.
        bool outputFull = true;
        // A full output buffer may mean that inflated bytes still wait inside zlib, so the loop
        // goes on even when all input has been taken.
        while (!ended_ && (stream_.avail_in > 0 || outputFull)) {
            stream_.next_out = output_.data();
            stream_.avail_out = static_cast<uInt>(output_.size());
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (result == Z_BUF_ERROR && stream_.avail_in == 0) {
                break;   // nothing waited: the next chunk goes on
            }
            if (result != Z_OK && result != Z_STREAM_END) {
                return false;
            }
            ended_ = result == Z_STREAM_END;
            outputFull = stream_.avail_out == 0;
            if (!rows.Take(output_.data(), output_.size() - stream_.avail_out)) {
                return false;
            }
        }
        // Input left over once the stream has ended means stray bytes after it inside this chunk.
        return stream_.avail_in == 0;
    }

    bool Ended() const { return ended_; }

private:
    z_stream stream_{};
    bool ok_ = false;
    bool ended_ = false;
    // One 64 KiB buffer is reused for every inflate call; its bytes are only counted, never kept.
    std::array<unsigned char, 65536> output_{};
};

// The kept chunks in order, or nothing when the order or a chunk is wrong.
std::optional<std::string> KeptChunks(const std::vector<Chunk>& chunks, const Header& header)
{
    // The caller has already validated the first chunk as the header.
    std::string kept(chunks.front().whole);
    std::size_t paletteEntries = 0;
    bool transparency = false;
    enum class Stage { BeforeData, InData, AfterData } stage = Stage::BeforeData;
    // A single zlib stream may be split over several image data chunks, so the walker and the
    // inflater live across the whole loop.
    RowWalker rows(PassesOf(header));
    Inflater inflater;
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        const Chunk& chunk = chunks[i];
        if (chunk.type == "IDAT") {
            if (stage == Stage::AfterData || !inflater.Feed(chunk.data, rows)) {
                return std::nullopt;
            }
            stage = Stage::InData;
            kept += chunk.whole;
            continue;
        }
        // Any other chunk after image data closes it, so a second run of image data chunks fails.
        if (stage == Stage::InData) {
            stage = Stage::AfterData;
        }
        if (chunk.type == "PLTE") {
            // A palette must come before the image data and before any transparency, appear once,
            // and is forbidden for gray types.
            if (stage != Stage::BeforeData || paletteEntries > 0 || transparency || header.colorType == kGray
                || header.colorType == kGrayAlpha || !PaletteFits(chunk, header)) {
                return std::nullopt;
            }
            paletteEntries = chunk.data.size() / 3;
            if (header.colorType == kPalette) {
                kept += chunk.whole;   // the others' palettes are only suggestions
            }
        } else if (chunk.type == "tRNS") {
            if (stage != Stage::BeforeData || transparency || !TransparencyFits(chunk, header, paletteEntries)) {
                return std::nullopt;
            }
            transparency = true;
            kept += chunk.whole;
        } else if (chunk.type == "IEND") {
            // The end chunk must be empty and needs image data before it, a finished stream and
            // every row present.
            if (stage == Stage::BeforeData || !chunk.data.empty() || !inflater.Ended() || !rows.Finished()) {
                return std::nullopt;
            }
            kept += chunk.whole;
        } else if (IsCritical(chunk.type)) {
            return std::nullopt;   // a second header, or a critical chunk no decoder knows
        }
    }
    // Palette images cannot be drawn without a palette.
    if (header.colorType == kPalette && paletteEntries == 0) {
        return std::nullopt;
    }
    return kept;
}

}  // namespace

std::optional<std::string> PngForDecoder(std::string_view bytes, const ImageBounds& bounds)
{
    // ChunksOf relies on the signature already being present to start at offset 8.
    if (!bytes.starts_with(kPngSignature)) {
        return std::nullopt;
    }
    const std::optional<std::vector<Chunk>> chunks = ChunksOf(bytes);
    if (!chunks) {
        return std::nullopt;
    }
    const std::optional<Header> header = HeaderOf(chunks->front(), bounds);
    if (!header) {
        return std::nullopt;
    }
    std::optional<std::string> kept = KeptChunks(*chunks, *header);
    if (!kept) {
        return std::nullopt;
    }
    return std::string(kPngSignature) + *kept;
}
