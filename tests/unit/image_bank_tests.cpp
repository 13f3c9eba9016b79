/*
 * Tests of image loading. DetectImageKind picks PNG, JPEG or BMP from the bytes alone, including
 * the BMP size field. DecodeImage turns bytes into an RGBA Image or nothing. ImageBank::Load reads
 * a file and decodes it, giving a handle below -1 on success and -1 on any failure; Find and
 * Release look up and forget handles. Damaged or oversized pictures are built from small valid
 * ones by overwriting bytes at known offsets, then run through a parameterised suite that expects
 * them refused with no output on stderr.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "image_bank.h"
#include "stderr_capture.h"
#include "test_bitmap.h"
#include "test_png.h"

namespace {

// 2 x 1 pixels: opaque red, then half-transparent blue.
const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00,
    0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x42, 0x0D, 0x00, 0x0F, 0x7A, 0x03,
    0x7E, 0x77, 0xE9, 0x7F, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

// 2 x 2 pixels, all green, as a JPEG of quality 100.
const unsigned char kTinyJpeg[] = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01,
    0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF,
    0xDB, 0x00, 0x43, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF, 0xC0, 0x00, 0x11,
    0x08, 0x00, 0x02, 0x00, 0x02, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xC4, 0x00,
    0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x08, 0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xC4, 0x00, 0x14, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0xFF, 0xC4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xDA, 0x00, 0x0C, 0x03,
    0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0x58, 0x0A, 0xF8, 0x53, 0xBF, 0xFF, 0xD9,
};

// sizeof gives the table's full length, so the zero bytes inside it are kept in the string.
std::string TinyPng()
{
    return std::string(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
}

std::string TinyJpeg()
{
    return std::string(reinterpret_cast<const char*>(kTinyJpeg), sizeof kTinyJpeg);
}

// A 2 x 2 BMP, all green; sizeField is what its header says of its length.
std::string GreenBmp(std::optional<std::uint32_t> sizeField = std::nullopt)
{
    // The same three colour bytes go into all four pixels; passing the length 3 keeps the leading
    // zero byte.
    return test_bitmap::SmallBmp(std::string("\x00\xFF\x00", 3), sizeField);
}

class ImageFiles : public testing::Test {
protected:
    // Writes the bytes to a file of that name in the test's own folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this line, before
        // Load reads the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    ImageBank bank_;

private:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The folder is named after the running test, so tests do not share or remove each other's
    // files.
    std::filesystem::path folder_ = std::filesystem::path(testing::TempDir())
        / ("image_files_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST(DetectImageKind, ChoosesByContent)
{
    EXPECT_EQ(DetectImageKind(TinyPng()), ImageKind::Png);
    EXPECT_EQ(DetectImageKind(GreenBmp()), ImageKind::Bmp);
    // A BMP whose header claims 4096 bytes when the data is far shorter is not taken as BMP, and
    // the two letters BM alone are too short.
    EXPECT_EQ(DetectImageKind(GreenBmp(4096)), ImageKind::None);
    EXPECT_EQ(DetectImageKind("\xFF\xD8\xFF\xE0"), ImageKind::Jpeg);
    EXPECT_EQ(DetectImageKind("BM"), ImageKind::None);
    EXPECT_EQ(DetectImageKind("GIF89a"), ImageKind::None);
    EXPECT_EQ(DetectImageKind(""), ImageKind::None);
}

TEST_F(ImageFiles, BmpLoadsAsRgba)
{
    const int handle = bank_.Load(Write("icon.bmp", GreenBmp()));
    // Handles of loaded images are below -1; -1 alone means failure.
    ASSERT_LT(handle, -1);
    const Image* image = bank_.Find(handle);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    // Packed with alpha in the high byte and green in the second byte, so opaque green is
    // 0xFF00FF00.
    EXPECT_EQ(image->rgba, std::vector<std::uint32_t>(4, 0xFF00FF00u));
}

TEST_F(ImageFiles, JpegLoadsWhateverItsName)
{
    const int handle = bank_.Load(Write("icon.bmp", TinyJpeg()));
    ASSERT_LT(handle, -1);
    const Image* image = bank_.Find(handle);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->rgba.size(), 4u);
    for (const std::uint32_t pixel : image->rgba) {
        // JPEG is lossy, so instead of exact values only full alpha, zero red and green of at
        // least 0xF0 are checked.
        EXPECT_EQ(pixel & 0xFF0000FFu, 0xFF000000u);      // opaque, no red
        EXPECT_GE((pixel >> 8) & 0xFF, 0xF0u);            // nearly full green
    }
}

TEST_F(ImageFiles, BmpWhoseSizeFieldIsWrongIsRefused)
{
    // A size field just one byte larger than the file is enough to have it refused.
    EXPECT_EQ(bank_.Load(Write("icon.bmp", GreenBmp(GreenBmp().size() + 1))), -1);
}

TEST_F(ImageFiles, PngNamedBmpLoads)
{
    const int handle = bank_.Load(Write("icon.bmp", TinyPng()));
    ASSERT_LT(handle, -1);
    const Image* image = bank_.Find(handle);
    ASSERT_NE(image, nullptr);
    // Red is in the low byte, so the second pixel, 0x80FF0000, is blue with alpha 0x80.
    EXPECT_EQ(image->rgba, (std::vector<std::uint32_t>{0xFF0000FFu, 0x80FF0000u}));
}

TEST_F(ImageFiles, TruncatedFilesGiveMinusOne)
{
    const std::string png = TinyPng();
    const std::string bmp = GreenBmp();
    // Half a PNG and a BMP four bytes short both fail; for the BMP, the size field no longer
    // matches the length.
    EXPECT_EQ(bank_.Load(Write("cut.png", png.substr(0, png.size() / 2))), -1);
    EXPECT_EQ(bank_.Load(Write("cut.bmp", bmp.substr(0, bmp.size() - 4))), -1);
}

TEST_F(ImageFiles, MissingUnreadableOrUnknownGiveMinusOne)
{
    // Write returns the path of an empty file; adding .bmp names a file that was never written.
    EXPECT_EQ(bank_.Load(Write("missing", "") + ".bmp"), -1);
    EXPECT_EQ(bank_.Load(Write("empty.bmp", "")), -1);
    EXPECT_EQ(bank_.Load(Write("text.bmp", "not an image")), -1);
    EXPECT_EQ(bank_.Load(testing::TempDir()), -1);   // a folder
}

TEST_F(ImageFiles, HandlesDifferAndReleaseForgetsOnlyThatImage)
{
    const int first = bank_.Load(Write("a.bmp", GreenBmp()));
    const int second = bank_.Load(Write("b.png", TinyPng()));
    ASSERT_LT(first, -1);
    ASSERT_LT(second, -1);
    EXPECT_NE(first, second);
    // Releasing one handle must leave the other image in place.
    bank_.Release(first);
    EXPECT_EQ(bank_.Find(first), nullptr);
    EXPECT_NE(bank_.Find(second), nullptr);
}

// Bytes the loader must refuse: DecodeImage gives nothing, and says nothing.
struct BadImage {
    std::string name;
    std::string bytes;
};

std::ostream& operator<<(std::ostream& out, const BadImage& image)
{
    return out << image.name;
}

class RefusedImage : public testing::TestWithParam<BadImage> {};

TEST_P(RefusedImage, GivesNothingAndSaysNothing)
{
    // Captures everything written to stderr while the decoder runs, so any library warning fails
    // the test.
    StderrCapture errors;
    EXPECT_FALSE(DecodeImage(GetParam().bytes).has_value());
    EXPECT_EQ(errors.Text(), "");
}

std::string ReplacedAt(std::string bytes, std::size_t offset, const std::string& with)
{
    // Overwrites as many bytes as with holds, starting at offset; when that range is inside the
    // string, the length stays the same.
    return bytes.replace(offset, with.size(), with);
}

// A red 2 x 2 PNG with a text and a colour chunk before its data and a
// time chunk after it, as image tools write them.
std::string RedPngWithAncillaryChunks()
{
    using namespace test_png;
    return kSignature + RgbaHeader(2, 2) + Chunk("cHRM", std::string(32, '\1')) + Chunk("tEXt", std::string("Comment\0red", 11))
        + Chunk("IDAT", Deflated(RedRows(2, 2))) + Chunk("tIME", std::string(7, '\1')) + Chunk("IEND", "");
}

// The red PNG's data chunk holding these inflated bytes instead.
std::string RedPngWithRows(const std::string& rows)
{
    using namespace test_png;
    return kSignature + RgbaHeader(2, 2) + Chunk("IDAT", Deflated(rows)) + Chunk("IEND", "");
}

std::vector<BadImage> DamagedPngs()
{
    using namespace test_png;
    const std::string rows = RedRows(2, 2);
    const std::string png = RedPngWithAncillaryChunks();
    // find gives the position of the chunk type, and the chunk's 4-byte length field sits just
    // before it, so these are the starts of the tEXt and IEND chunks.
    const std::size_t textChunk = png.find("tEXt") - 4;
    const std::size_t end = png.find("IEND") - 4;
    std::string badFilter = rows;
    // Each row of pixel data begins with a filter byte; PNG defines filters 0 to 4, so 5 is
    // invalid.
    badFilter[0] = 5;
    // Each case changes one thing in an otherwise valid red PNG. textChunk + 8 is the first data
    // byte of the tEXt chunk, which its check sum covers but which is rewritten without updating
    // it. The size cases allow at most 4096 pixels a side and at most 2048 x 2048 in area, the
    // largest that PngsOfTheLargestSidesAndAreaLoad accepts.
    return {
        {"chunk length past the end", ReplacedAt(png, textChunk, BigEndian32(0x7FFFFFF0))},
        {"chunk length beyond 2^31", ReplacedAt(png, textChunk, BigEndian32(0x80000000))},
        {"wrong check sum in an ancillary chunk", ReplacedAt(png, textChunk + 8, "c")},
        {"chunk type not letters", RedPng(2, 2, Chunk("t3Xt", "a"))},
        {"no end chunk", png.substr(0, end)},
        {"filter byte 5", RedPngWithRows(badFilter)},
        {"one row byte short", RedPngWithRows(rows.substr(0, rows.size() - 1))},
        {"one row byte too many", RedPngWithRows(rows + '\0')},
        {"bytes after the zlib stream", kSignature + RgbaHeader(2, 2) + Chunk("IDAT", Deflated(rows) + "xx") + Chunk("IEND", "")},
        {"damaged zlib stream", kSignature + RgbaHeader(2, 2) + Chunk("IDAT", ReplacedAt(Deflated(rows), 2, "\xFF\xFF")) + Chunk("IEND", "")},
        {"data split by another chunk", kSignature + RgbaHeader(2, 2) + Chunk("IDAT", Deflated(rows).substr(0, 4)) + Chunk("tEXt", "a")
                                            + Chunk("IDAT", Deflated(rows).substr(4)) + Chunk("IEND", "")},
        {"unknown critical chunk", RedPng(2, 2, Chunk("QXRV", ""))},
        {"second header", RedPng(2, 2, RgbaHeader(2, 2))},
        {"transparency for an image with alpha", RedPng(2, 2, Chunk("tRNS", std::string(6, '\0')))},
        {"palette for an RGBA image after its data", kSignature + RgbaHeader(2, 2) + Chunk("IDAT", Deflated(rows)) + Chunk("PLTE", "abc") + Chunk("IEND", "")},
        {"4097 pixels wide", RedPng(4097, 1)},
        {"4097 pixels high", RedPng(1, 4097)},
        {"beyond the largest area", RedPng(2049, 2048)},
        {"no pixels", RedPng(0, 0)},
        {"bit depth 3", kSignature + Header(2, 2, 3, 6, 0) + Chunk("IDAT", Deflated(rows)) + Chunk("IEND", "")},
        {"interlace method 2", kSignature + Header(2, 2, 8, 6, 2) + Chunk("IDAT", Deflated(rows)) + Chunk("IEND", "")},
    };
}

INSTANTIATE_TEST_SUITE_P(DamagedPng, RefusedImage, testing::ValuesIn(DamagedPngs()));

// 30000 x 30000 and other impossible pictures in a file of 154 bytes whose
// size field is right.
std::string BmpDeclaring(std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel, std::uint32_t compression = 0,
                         std::uint32_t colorsUsed = 0)
{
    // The 40-byte info header: its own size 40, width, height, one plane, bits per pixel, then
    // compression, three zero fields, the colour count and a final zero.
    std::string info;
    for (const std::uint32_t field : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
        test_bitmap::PutLittleEndian(info, field, 4);
    }
    test_bitmap::PutLittleEndian(info, 1, 2);
    test_bitmap::PutLittleEndian(info, bitsPerPixel, 2);
    for (const std::uint32_t field : {compression, 0u, 0u, 0u, colorsUsed, 0u}) {
        test_bitmap::PutLittleEndian(info, field, 4);
    }
    // The 14-byte file header holds BM, a file size of 154, a reserved zero and pixel data at
    // offset 54, right after both headers. The 100 zero bytes make the file exactly 154 long, so
    // the size field is right and only the declared picture is wrong.
    std::string bytes = "BM";
    test_bitmap::PutLittleEndian(bytes, 154, 4);
    test_bitmap::PutLittleEndian(bytes, 0, 4);
    test_bitmap::PutLittleEndian(bytes, 54, 4);
    return bytes + info + std::string(100, '\0');
}

// Each case declares a picture that the 100 data bytes cannot hold or that the loader does not
// take: huge, negative or extreme sides, more than 4096 columns, run-length compression, 7 bits a
// pixel, or a palette larger than 8 bits allow or running past the pixels.
INSTANTIATE_TEST_SUITE_P(
    ImpossibleBmp, RefusedImage,
    testing::Values(BadImage{"30000 x 30000", BmpDeclaring(30000, 30000, 24)}, BadImage{"65535 x 65535 at 1 bit", BmpDeclaring(65535, 65535, 1)},
                    BadImage{"height -2^31", BmpDeclaring(7, INT32_MIN, 32)}, BadImage{"negative width", BmpDeclaring(-5, 7, 24)},
                    BadImage{"4097 wide", BmpDeclaring(4097, 1, 1)}, BadImage{"rows past the end", BmpDeclaring(20, 20, 24)},
                    BadImage{"run-length coded", BmpDeclaring(4, 4, 8, 1)}, BadImage{"7 bits a pixel", BmpDeclaring(4, 4, 7)},
                    BadImage{"more colours than 8 bits hold", BmpDeclaring(4, 4, 8, 0, 257)},
                    BadImage{"palette past the pixels", BmpDeclaring(4, 4, 8, 0, 200)}));

std::vector<BadImage> BrokenJpegs()
{
    // The frame header starts at the FF C0 marker; its big-endian height is 5 bytes on and its
    // width 7 bytes on, so 10 01 makes the picture 4097 wide and two zeros give it no height.
    // Offset 4 is the first segment's length field.
    return {
        {"SVG behind FF D8", "\xFF\xD8<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\"/>"},
        {"4097 wide", ReplacedAt(TinyJpeg(), TinyJpeg().find("\xFF\xC0") + 7, "\x10\x01")},
        {"no height", ReplacedAt(TinyJpeg(), TinyJpeg().find("\xFF\xC0") + 5, std::string(2, '\0'))},
        {"a segment past the end", ReplacedAt(TinyJpeg(), 4, "\x7F\xFF")},
    };
}

INSTANTIATE_TEST_SUITE_P(BrokenJpeg, RefusedImage, testing::ValuesIn(BrokenJpegs()));

// The decoder of PNG would have read a cut file past its end without end,
// writing warnings all the while.
TEST(DecodeImage, PngCutAtAnyLengthGivesNothingAndSaysNothing)
{
    const std::string png = RedPngWithAncillaryChunks();
    StderrCapture errors;
    // Every prefix shorter than the whole file, from zero bytes up, must be refused, all under one
    // stderr capture.
    for (std::size_t length = 0; length < png.size(); ++length) {
        EXPECT_FALSE(DecodeImage(png.substr(0, length)).has_value()) << "cut at " << length;
    }
    EXPECT_EQ(errors.Text(), "");
}

// The JPEG decoder would make up the missing part of a cut file.
TEST(DecodeImage, JpegCutAtAnyLengthGivesNothing)
{
    const std::string jpeg = TinyJpeg();
    // Each prefix must be refused, down to the one that lacks only the final byte.
    for (std::size_t length = 0; length < jpeg.size(); ++length) {
        EXPECT_FALSE(DecodeImage(jpeg.substr(0, length)).has_value()) << "cut at " << length;
    }
}

// Chunks a picture does not need are left out before decoding, so values
// the decoder would complain of never reach it.
TEST(DecodeImage, PngWithAncillaryChunksLoadsSilently)
{
    using namespace test_png;
    StderrCapture errors;
    const std::optional<Image> image = DecodeImage(RedPngWithAncillaryChunks());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->rgba, std::vector<std::uint32_t>(4, 0xFF0000FFu));
    // A gamma chunk of zero is among the values left out before decoding, so the picture still
    // loads.
    const std::optional<Image> withZeroGamma = DecodeImage(RedPng(2, 2, Chunk("gAMA", BigEndian32(0))));
    EXPECT_TRUE(withZeroGamma.has_value());
    EXPECT_EQ(errors.Text(), "");
}

TEST(DecodeImage, PngsOfTheLargestSidesAndAreaLoad)
{
    // One row of 4096, one column of 4096 and 2048 x 2048 are each at a limit; one pixel more on
    // any of them is among the refused cases above.
    for (const auto& [width, height] : {std::pair(4096u, 1u), std::pair(1u, 4096u), std::pair(2048u, 2048u)}) {
        const std::optional<Image> image = DecodeImage(test_png::RedPng(width, height));
        ASSERT_TRUE(image.has_value()) << width << " x " << height;
        EXPECT_EQ(image->width, static_cast<int>(width));
        EXPECT_EQ(image->height, static_cast<int>(height));
    }
}

// Adam7 passes of a 2 x 2 picture: its first pixel, the one right of it,
// then the lower row.
TEST(DecodeImage, InterlacedPngLoadsOnlyWithAllItsPasses)
{
    using namespace test_png;
    const std::string header = Header(2, 2, 8, 2, 1);
    const std::string red("\xFF\x00\x00", 3);
    const std::string green("\x00\xFF\x00", 3);
    // Each pass row starts with filter byte 0. The first pass holds the top-left pixel, the next
    // the pixel right of it, and the last the whole lower row; passes that hold no pixel of a 2 x
    // 2 picture add no bytes, making 15 in all.
    const std::string passes = '\0' + red + '\0' + green + '\0' + green + red;
    const std::optional<Image> image = DecodeImage(kSignature + header + Chunk("IDAT", Deflated(passes)) + Chunk("IEND", ""));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->rgba, (std::vector<std::uint32_t>{0xFF0000FFu, 0xFF00FF00u, 0xFF00FF00u, 0xFF0000FFu}));
    // The first 8 bytes are the first two passes; without the lower row, the picture must be
    // refused rather than shown incomplete.
    const std::string lastPassMissing = passes.substr(0, 8);
    EXPECT_FALSE(DecodeImage(kSignature + header + Chunk("IDAT", Deflated(lastPassMissing)) + Chunk("IEND", "")).has_value());
}

TEST_F(ImageFiles, OnlyRegularFilesOfAtMost16MegabytesAreRead)
{
    const std::string link = Write("zero.bmp", "") + ".link";
    // The link's target is a device, not a regular file, so the load must fail.
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_EQ(bank_.Load(link), -1);
    const std::string pipe = Write("pipe.bmp", "") + ".fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(bank_.Load(pipe), -1);   // neither waits for a writer nor reads

    std::string big = GreenBmp();
    // One byte over kMaxImageFileBytes is refused on size alone.
    big.resize(kMaxImageFileBytes + 1, '\0');
    EXPECT_EQ(bank_.Load(Write("big.bmp", big)), -1);
    std::string padded = GreenBmp();
    padded.resize(kMaxImageFileBytes, '\0');
    // Padded to exactly the limit, with the size field rewritten little-endian as 0x01000000 to
    // match the new length, the file loads.
    EXPECT_LT(bank_.Load(Write("padded.bmp", ReplacedAt(padded, 2, std::string("\x00\x00\x00\x01", 4)))), -1);
}

}  // namespace
