#include "font_bank.h"

#include "bounded_file.h"
#include "built_in_fonts.h"
#include "true_type_font.h"

namespace {

constexpr int kBuiltInWidth = 8;
constexpr std::uint8_t kInk = 255;

// One glyph row of the built-in fonts is one byte, its leftmost pixel in the
// highest bit; at double width every pixel is drawn twice.
GlyphSet ExpandBuiltIn(const std::uint8_t* rows, int height, int widthFactor)
{
    GlyphSet set;
    set.cell = CellSize{kBuiltInWidth * widthFactor, height};
    set.coverage.reserve(static_cast<std::size_t>(256) * set.cell.width * height);
    for (int line = 0; line < 256 * height; ++line) {
        for (int bit = kBuiltInWidth - 1; bit >= 0; --bit) {
            const std::uint8_t value = (rows[line] >> bit) & 1 ? kInk : 0;
            set.coverage.insert(set.coverage.end(), widthFactor, value);
        }
    }
    return set;
}

constexpr std::size_t kBuiltInHeights = 3;
constexpr int kHeights[kBuiltInHeights] = {8, 14, 16};
const std::uint8_t* const kRows[kBuiltInHeights] = {built_in_fonts::k8x8, built_in_fonts::k8x14,
                                                     built_in_fonts::k8x16};

// The index into the built-in glyph sets for a grid size: the heights at
// single width, then the same at double width.
std::size_t BuiltInIndex(int columns, int rows)
{
    const std::size_t height = rows > 49 ? 0 : rows > 42 ? 1 : 2;
    return columns <= 40 ? height + kBuiltInHeights : height;
}

// The frame of the grid in cells of that size stays within what a graphics
// card takes as one texture.
bool FrameFits(CellSize cell, int columns, int rows)
{
    return static_cast<std::int64_t>(cell.width) * columns <= FontBank::kMaxFrameSide
        && static_cast<std::int64_t>(cell.height) * rows <= FontBank::kMaxFrameSide;
}

}  // namespace

FontBank::FontBank()
{
    for (std::size_t i = 0; i < kBuiltInHeights; ++i) {
        builtIn_[i] = ExpandBuiltIn(kRows[i], kHeights[i], 1);
        builtIn_[i + kBuiltInHeights] = ExpandBuiltIn(kRows[i], kHeights[i], 2);
    }
}

FontBank::~FontBank() = default;

CellSize FontBank::BuiltInCell(int columns, int rows)
{
    const std::size_t index = BuiltInIndex(columns, rows);
    const int widthFactor = index >= kBuiltInHeights ? 2 : 1;
    return CellSize{kBuiltInWidth * widthFactor, kHeights[index % kBuiltInHeights]};
}

int FontBank::Load(const std::string& path, int pixelHeight, const std::string& style, int columns, int rows)
{
    (void)style;
    const std::optional<std::string> bytes = ReadBoundedRegularFile(path, kMaxFontFileBytes);
    if (!bytes) {
        return -1;
    }
    std::optional<GlyphSet> glyphs = RenderTrueTypeFont(*bytes, pixelHeight);
    if (!glyphs || !FrameFits(glyphs->cell, columns, rows)) {
        return -1;
    }
    std::lock_guard lock(mutex_);
    const int handle = nextHandle_++;
    loaded_.emplace(handle, std::move(*glyphs));
    return handle;
}

bool FontBank::IsLoaded(int handle) const
{
    if (handle == kBuiltIn) {
        return true;
    }
    std::lock_guard lock(mutex_);
    return loaded_.contains(handle);
}

const GlyphSet& FontBank::Glyphs(int handle, int columns, int rows) const
{
    if (handle != kBuiltIn) {
        std::lock_guard lock(mutex_);
        if (const auto found = loaded_.find(handle); found != loaded_.end()) {
            return found->second;
        }
    }
    return builtIn_[BuiltInIndex(columns, rows)];
}
