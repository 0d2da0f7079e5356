/*
 * Tests the JPEG decoder with pictures encoded in memory, so no sample files are needed. Most
 * tests load bytes straight into a cJPGImage and read the result back as A8R8G8B8 pixels; the last
 * goes through CreateImageByName and real files. As JPEG is lossy, colours are compared with a
 * tolerance, and a refused picture must leave the image empty.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "FilesFixture.h"
#include "ImageFixtures.h"
#include "engine/images/CreateImageByName.h"
#include "engine/images/cJPGImage.h"

using namespace imagetest;

namespace {

// 32 x 16: two flat 16 x 16 halves, so that the encoding keeps their colours.
std::vector<uint8_t> TwoHalves(int components, const std::vector<uint8_t>& left,
                               const std::vector<uint8_t>& right)
{
    std::vector<uint8_t> samples;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const auto& colour = x < 16 ? left : right;
            // Each colour needs at least as many entries as there are components, since the copy
            // does not check its length.
            samples.insert(samples.end(), colour.begin(), colour.begin() + components);
        }
    }
    return samples;
}

std::string ColourJpeg()
{
    return EncodeJpeg(32, 16, 3, TwoHalves(3, {200, 40, 90}, {20, 180, 250}));
}

// Each channel within a few levels of the expected colour.
void ExpectNear(const std::vector<uint32_t>& pixels, int x, uint32_t expected)
{
    const uint32_t pixel = pixels.at(size_t(x));
    // Goes through all four bytes, so the alpha of FF is checked along with the colour.
    for (int shift = 0; shift < 32; shift += 8) {
        const int got = int(pixel >> shift & 0xFF), want = int(expected >> shift & 0xFF);
        EXPECT_NEAR(got, want, 3) << "pixel " << x << " byte " << shift / 8;
    }
}

} // namespace

TEST(JpegImage, ColourAndGreyPictures)
{
    cJPGImage image;
    ASSERT_EQ(LoadBytes(image, ColourJpeg()), 0);
    EXPECT_EQ(image.GetWidth(), 32);
    EXPECT_EQ(image.GetHeight(), 16);
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    std::vector<uint32_t> pixels = ColorPixels(image);
    // The left colour 200, 40, 90 is C8, 28, 5A in hex, behind an opaque alpha.
    ExpectNear(pixels, 0, 0xFFC8285A);
    // Index 511 is the bottom right pixel, in the right half: 20, 180, 250 is 14, B4, FA.
    ExpectNear(pixels, 32 * 15 + 31, 0xFF14B4FA);
    EXPECT_EQ(image.Dither(5, 6, 5), 0);
    TexturePixels texture(1, 1, kFormatA8R8G8B8);
    // A JPEG has no alpha, so the copy is refused even for a valid target.
    EXPECT_EQ(image.CopyAlpha(0, 0, 1, 1, texture.Target()), -1);

    // Grey pictures keep one byte per pixel and convert through the grey ramp.
    ASSERT_EQ(LoadBytes(image, EncodeJpeg(32, 16, 1, TwoHalves(1, {200}, {50}))), 0);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    pixels = ColorPixels(image);
    ASSERT_EQ(pixels.size(), 32u * 16u);
    ExpectNear(pixels, 0, 0xFFC8C8C8);
    ExpectNear(pixels, 31, 0xFF323232);
    // Dithering works on the 24-bit picture above but is refused for 8-bit grey.
    EXPECT_EQ(image.Dither(5, 6, 5), -1);
}

TEST(JpegImage, TruncatedAndDamagedFilesFailCleanly)
{
    const std::string bytes = ColourJpeg();
    cJPGImage image;
    // Every cut loses at least the end-of-image marker.
    for (size_t cut = 0; cut < bytes.size(); cut += cut < 700 ? 1 : 7) {
        ASSERT_EQ(LoadBytes(image, bytes.substr(0, cut)), 1) << "cut at " << cut;
        ExpectEmpty(image);
    }
    for (size_t at = 0; at < bytes.size(); at += 3) {
        std::string damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x5A);
        // A flipped byte may still decode, with wrong colours or even another size. Both outcomes
        // are accepted, provided that a success delivers every pixel of the reported size and a
        // failure leaves nothing.
        if (LoadBytes(image, damaged) == 0) {
            EXPECT_EQ(ColorPixels(image).size(), size_t(image.GetWidth()) * image.GetHeight());
        } else {
            ExpectEmpty(image);
        }
    }
    EXPECT_EQ(LoadBytes(image, "not a jpeg"), 1);
    EXPECT_EQ(image.Load(EngineBuffer(), 10), 1);
    // After all those failures the same object must still load a good file.
    EXPECT_EQ(LoadBytes(image, bytes), 0);
}

TEST(JpegImage, FourComponentFilesAreRefused)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error;
    // The error handler has to be set before jpeg_create_compress, which already reports through
    // it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    // Given a null pointer, libjpeg allocates the output itself and may replace it as it grows.
    // Pointer and size are final only after jpeg_finish_compress, and the caller frees the memory.
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(8 * 4, 100);
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::string cmyk(reinterpret_cast<char*>(memory), size);
    std::free(memory);

    cJPGImage image;
    EXPECT_EQ(LoadBytes(image, cmyk), 1);
    ExpectEmpty(image);
}

TEST_F(FilesTest, JpegLoadFileReportsTheDecodersAnswer)
{
    const std::string bytes = ColourJpeg();
    WriteWork("data/photo.jpg", bytes);
    WriteWork("data/cut.jpg", bytes.substr(0, bytes.size() / 2));
    // The class is chosen by the extension without regard to case; the file need not be opened
    // under that spelling.
    std::unique_ptr<cFileImage> image = CreateImageByName("DATA/PHOTO.JPG");
    ASSERT_NE(dynamic_cast<cJPGImage*>(image.get()), nullptr);
    EXPECT_EQ(image->LoadFile("data/photo.jpg"), 0);
    EXPECT_EQ(image->GetWidth(), 32);
    EXPECT_EQ(image->LoadFile("data/cut.jpg"), 1);
    EXPECT_EQ(image->LoadFile("data/missing.jpg"), 1);
    // No size probe and no writer for JPEG files.
    EXPECT_FALSE(image->ReadSize("data/photo.jpg"));
    EXPECT_EQ(image->Save("data/out.jpg", bytes.data(), 24, 1, 1), -1);
}
