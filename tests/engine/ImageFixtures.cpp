/*
 * Builds the image files and texture memory that the image tests work with. The encoders turn a
 * spec or raw samples into the bytes of a PNG, JPEG or TGA file, and LoadBytes hands such bytes to
 * an image class in an engine buffer. TexturePixels stands in for a locked texture: Target
 * describes its memory to a copy call, At and Pixels read the result, and PaddingIntact tells
 * whether the bytes around the pixels survived. ColorPixels and ExpectEmpty join the two halves
 * for common checks.
 */
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "engine/images/PixelChannel.h"

namespace imagetest {

EngineBuffer ToBuffer(const std::string& bytes)
{
    // The bytes are copied into memory from the engine's own allocator because the EngineBuffer
    // owns what it adopts and releases it later.
    EngineBuffer buffer = AdoptEngineBuffer(EngineMalloc(bytes.size()));
    std::memcpy(buffer.get(), bytes.data(), bytes.size());
    return buffer;
}

int LoadBytes(cFileImage& image, const std::string& bytes)
{
    return image.Load(ToBuffer(bytes), static_cast<int>(bytes.size()));
}

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length)
{
    // libpng delivers the file in many pieces, so each is added to the string that
    // png_set_write_fn was given.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

int ChannelsOf(int colorType)
{
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    // Grey and palette images have one sample per pixel, a level or an index.
    default:
        return 1;
    }
}

// One row as libpng takes it after png_set_packing: a byte per sample below
// 8 bits, big-endian pairs at 16.
std::vector<uint8_t> PngRow(const PngSpec& spec, int row)
{
    const size_t perRow = size_t(spec.width) * ChannelsOf(spec.colorType);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < perRow; ++i) {
        // samples run row by row without gaps; at() throws if the spec holds too few. A 16-bit
        // sample 0x1234 becomes the bytes 0x12, 0x34.
        const uint16_t sample = spec.samples.at(row * perRow + i);
        if (spec.bitDepth == 16) {
            bytes.push_back(static_cast<uint8_t>(sample >> 8));
        }
        bytes.push_back(static_cast<uint8_t>(sample));
    }
    return bytes;
}

void SetTransparency(png_structp png, png_infop info, const PngSpec& spec)
{
    if (spec.transparency.empty()) {
        return;
    }
    // A palette image takes one alpha per entry, starting from entry 0. The other types name a
    // single colour that counts as transparent: one value for grey, three for RGB.
    if (spec.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_byte> alphas(spec.transparency.begin(), spec.transparency.end());
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        return;
    }
    png_color_16 colour{};
    colour.gray = spec.transparency[0];
    if (spec.transparency.size() == 3) {
        colour.red = spec.transparency[0];
        colour.green = spec.transparency[1];
        colour.blue = spec.transparency[2];
    }
    png_set_tRNS(png, info, nullptr, 0, &colour);
}

} // namespace

std::string EncodePng(const PngSpec& spec)
{
    std::string out;
    // The null handlers leave libpng's default error handling, which does not return to this
    // function, so a spec must describe a valid image.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToString, nullptr);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Three values make one colour, and an incomplete group at the end is ignored: seven values
    // give two colours.
    for (size_t i = 0; i + 2 < spec.palette.size(); i += 3) {
        palette.push_back({spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    SetTransparency(png, info, spec);
    // This writes the chunks before the pixel data, so the palette and transparency must be set by
    // now, and packing is switched on after it.
    png_write_info(png, info);
    if (spec.bitDepth < 8) {
        png_set_packing(png);
    }
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_bytep> pointers;
    for (int row = 0; row < spec.height; ++row) {
        rows.push_back(PngRow(spec, row));
    }
    // The pointers are taken once rows has its final size, and rows must live until
    // png_write_image has returned. That call needs the whole image at once because an interlaced
    // file goes over the rows several times.
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& samples)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    // With a null pointer and size 0 the library allocates the output itself and hands ownership
    // to the caller.
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    // The colour space must be set before jpeg_set_defaults, which derives its settings from it.
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The const_cast is needed
    // because the interface takes non-const rows, though it only reads them.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(samples.data() + size_t(info.next_scanline) * width * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // memory and size are final after this call, so the string is built later. Destroying the
    // compressor does not free that memory.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<char*>(memory), size);
    std::free(memory);
    return out;
}

std::string EncodeTga(const TgaSpec& spec)
{
    const bool mapped = !spec.colorMap.empty();
    std::string out(18, '\0');
    out[1] = mapped ? 1 : 0;
    // Type 1 is colour-mapped, 2 true colour and 3 grey, so 8 bits without a map means grey
    // levels.
    out[2] = mapped ? 1 : (spec.bitsPerPixel == 8 ? 3 : 2);
    if (mapped) {
        out[5] = 0; // 256 entries of 24 bits
        out[6] = 1;
        out[7] = 24;
    }
    // Sizes are stored low byte first: a width of 300 becomes 0x2C, 0x01.
    out[12] = static_cast<char>(spec.width);
    out[13] = static_cast<char>(spec.width >> 8);
    out[14] = static_cast<char>(spec.height);
    out[15] = static_cast<char>(spec.height >> 8);
    out[16] = static_cast<char>(spec.bitsPerPixel);
    // Bit 5 marks the top row as stored first; otherwise rows run from the bottom up.
    out[17] = static_cast<char>(spec.topDown ? 32 : 8);
    out.append(spec.colorMap.begin(), spec.colorMap.end());
    out.append(spec.pixels.begin(), spec.pixels.end());
    return out;
}

// Three spare bytes end each row and eight more follow the last, all holding the fill. A 2 x 2
// texture of 4-byte pixels has a pitch of 11 and 30 bytes in all. m_bytes is sized from m_pitch,
// so m_pitch must be declared before it in the class.
TexturePixels::TexturePixels(int width, int height, const TextureFormatInfo& format, uint8_t fill)
    : m_width(width), m_height(height), m_format(format),
      m_pitch(width * static_cast<int>(format.bytesPerPixel) + 3), m_fill(fill),
      m_bytes(size_t(m_pitch) * height + 8, fill)
{
}

ImageTarget TexturePixels::Target(int x, int y, int width, int height)
{
    ImageTarget target;
    // The target points into this object's memory and is valid only while the object lives.
    target.base = m_bytes.data();
    target.pitch = m_pitch;
    target.format = m_format;
    target.x = x;
    target.y = y;
    target.width = width;
    target.height = height;
    return target;
}

uint32_t TexturePixels::At(int x, int y) const
{
    const int bytes = static_cast<int>(m_format.bytesPerPixel);
    return ReadPixel(m_bytes.data() + size_t(y) * m_pitch + size_t(x) * bytes, bytes);
}

std::vector<uint32_t> TexturePixels::Pixels() const
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            pixels.push_back(At(x, y));
        }
    }
    return pixels;
}

bool TexturePixels::PaddingIntact() const
{
    const size_t row = size_t(m_width) * m_format.bytesPerPixel;
    for (size_t i = 0; i < m_bytes.size(); ++i) {
        // A byte is padding if it lies past the last row or past the pixels within its row. For
        // one 4-byte pixel the pitch is 7, so bytes 0 to 3 are the pixel and 4 to 14 padding. A
        // stray write of the fill value itself goes unnoticed.
        const bool padding = i >= size_t(m_pitch) * m_height || i % m_pitch >= row;
        if (padding && m_bytes[i] != m_fill) {
            return false;
        }
    }
    return true;
}

std::vector<uint32_t> ColorPixels(cFileImage& image)
{
    TexturePixels texture(image.GetWidth(), image.GetHeight(), kFormatA8R8G8B8);
    if (image.CopyColor(0, 0, image.GetWidth(), image.GetHeight(), texture.Target()) != 0) {
        // A refused copy gives an empty list, which fails a comparison with any expected pixels.
        return {};
    }
    return texture.Pixels();
}

void ExpectEmpty(cFileImage& image)
{
    EXPECT_EQ(image.GetWidth(), 0);
    TexturePixels texture(1, 1, kFormatA8R8G8B8);
    // One pixel is asked for, so an image still holding data would return 0.
    EXPECT_EQ(image.CopyColor(0, 0, 1, 1, texture.Target()), -1);
}

} // namespace imagetest
