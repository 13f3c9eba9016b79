#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "image_bank.h"

namespace {

// 2 x 1 pixels: opaque red, then half-transparent blue.
const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00,
    0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x42, 0x0D, 0x00, 0x0F, 0x7A, 0x03,
    0x7E, 0x77, 0xE9, 0x7F, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

std::string TinyPng()
{
    return std::string(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A 24-bit 2 x 2 BMP, all green; sizeField is what its header says of its length.
std::string GreenBmp(std::optional<std::uint32_t> sizeField = std::nullopt)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kRowBytes = 8;   // 2 pixels of 3 bytes, padded to 4
    constexpr std::uint32_t kLength = kHeaders + 2 * kRowBytes;
    std::string bytes = "BM";
    PutLittleEndian(bytes, sizeField.value_or(kLength), 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, kHeaders, 4);
    for (const std::uint32_t field : {40u, 2u, 2u}) {
        PutLittleEndian(bytes, field, 4);
    }
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    for (int field = 0; field < 6; ++field) {
        PutLittleEndian(bytes, 0, 4);
    }
    for (int row = 0; row < 2; ++row) {
        bytes += std::string("\x00\xFF\x00\x00\xFF\x00\x00\x00", kRowBytes);
    }
    return bytes;
}

class ImageFiles : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    ImageBank bank_;

private:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_ = std::filesystem::path(testing::TempDir())
        / ("image_files_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST(DetectImageKind, ChoosesByContent)
{
    EXPECT_EQ(DetectImageKind(TinyPng()), ImageKind::Png);
    EXPECT_EQ(DetectImageKind(GreenBmp()), ImageKind::Bmp);
    EXPECT_EQ(DetectImageKind(GreenBmp(4096)), ImageKind::None);
    EXPECT_EQ(DetectImageKind("\xFF\xD8\xFF\xE0"), ImageKind::Jpeg);
    EXPECT_EQ(DetectImageKind("BM"), ImageKind::None);
    EXPECT_EQ(DetectImageKind("GIF89a"), ImageKind::None);
    EXPECT_EQ(DetectImageKind(""), ImageKind::None);
}

TEST_F(ImageFiles, BmpLoadsAsRgba)
{
    const int handle = bank_.Load(Write("icon.bmp", GreenBmp()));
    ASSERT_LT(handle, -1);
    const Image* image = bank_.Find(handle);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->rgba, std::vector<std::uint32_t>(4, 0xFF00FF00u));
}

TEST_F(ImageFiles, BmpWhoseSizeFieldIsWrongIsRefused)
{
    EXPECT_EQ(bank_.Load(Write("icon.bmp", GreenBmp(GreenBmp().size() + 1))), -1);
}

TEST_F(ImageFiles, PngNamedBmpLoads)
{
    const int handle = bank_.Load(Write("icon.bmp", TinyPng()));
    ASSERT_LT(handle, -1);
    const Image* image = bank_.Find(handle);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rgba, (std::vector<std::uint32_t>{0xFF0000FFu, 0x80FF0000u}));
}

TEST_F(ImageFiles, TruncatedFilesGiveMinusOne)
{
    const std::string png = TinyPng();
    const std::string bmp = GreenBmp();
    EXPECT_EQ(bank_.Load(Write("cut.png", png.substr(0, png.size() / 2))), -1);
    EXPECT_EQ(bank_.Load(Write("cut.bmp", bmp.substr(0, bmp.size() - 4))), -1);
}

TEST_F(ImageFiles, MissingUnreadableOrUnknownGiveMinusOne)
{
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
    bank_.Release(first);
    EXPECT_EQ(bank_.Find(first), nullptr);
    EXPECT_NE(bank_.Find(second), nullptr);
}

}  // namespace
