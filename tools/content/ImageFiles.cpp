/*
 * Encodes cairo image surfaces as PNG, JPEG, TGA, icon and cursor files, and as a bare hit mask.
 * Surfaces first pass through StraightRgba, which undoes cairo's premultiplied alpha and gives
 * tightly packed RGBA rows, top first; the encoders then reorder or reduce those bytes. PNG and
 * JPEG go through libpng and libjpeg, whose errors return by longjmp and are thrown on as
 * exceptions. TGA and icon files are built in a ByteWriter and saved whole.
 */
#include "tools/content/ImageFiles.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <csetjmp>

#include <jpeglib.h>
#include <png.h>

#include "tools/content/ByteWriter.h"

namespace content {

namespace {

// The rows from the bottom up, each pixel blue, green, red, alpha: the pixel
// order of both bitmap icons and TGA pictures.
void AppendBottomUpBgra(ByteWriter& out, const std::vector<uint8_t>& rgba, int w, int h)
{
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            out.U8(p[2]).U8(p[1]).U8(p[0]).U8(p[3]);
        }
}

// libjpeg reports a fault through error_exit, which must not return: it
// jumps back to the writer, which throws.
struct JpegFault {
    // Must stay the first member: libjpeg hands back a pointer to the manager, which
    // JumpBackOnJpegFault casts to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JumpBackOnJpegFault(j_common_ptr info)
{
    // The jump is valid only while the function that called setjmp is still running, so the fault
    // and its buffer live in WriteJpeg's frame.
    std::longjmp(reinterpret_cast<JpegFault*>(info->err)->back, 1);
}

// The RGB rows of opaque RGBA pixels; JPEG keeps no alpha.
std::vector<uint8_t> OpaqueRgb(const std::vector<uint8_t>& rgba, const std::string& path)
{
    std::vector<uint8_t> rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i + 3] != 255)
            throw std::runtime_error(path + ": a JPEG picture must be opaque");
        rgb.insert(rgb.end(), &rgba[i], &rgba[i] + 3);
    }
    return rgb;
}

// RGBA pixels packed for PNG: RGB when every pixel is opaque.
struct PngPixels {
    int width;
    int height;
    // 3 for RGB or 4 for RGBA; also the bytes per pixel in `bytes`, whose rows have no padding.
    int channels;
    std::vector<uint8_t> bytes;
};

PngPixels PackPixels(int w, int h, const std::vector<uint8_t>& rgba)
{
    bool opaque = true;
    for (size_t i = 3; i < rgba.size(); i += 4)
        opaque = opaque && rgba[i] == 255;
    PngPixels image{w, h, opaque ? 3 : 4, {}};
    image.bytes.reserve(size_t(w) * h * image.channels);
    // Copies the first 3 or 4 bytes of each pixel, so that alpha, the fourth, drops out of an
    // opaque picture.
    for (size_t i = 0; i < rgba.size(); i += 4)
        image.bytes.insert(image.bytes.end(), &rgba[i], &rgba[i] + image.channels);
    return image;
}

} // namespace

std::vector<uint8_t> StraightRgba(cairo_surface_t* surface)
{
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Cairo may pad its rows, so they are found by the stride and not by the width.
    int stride = cairo_image_surface_get_stride(surface);
    // Cairo needs pending drawing flushed before the pixels are read directly; that is left to the
    // caller.
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x]; // premultiplied, alpha in the top byte
            uint32_t a = p >> 24;
            uint8_t* out = &rgba[(size_t(y) * w + x) * 4];
            for (int ch = 0; ch < 3; ++ch) {
                // Shifts of 16, 8 and 0 pick red, green and blue from the 32-bit word, whatever
                // the machine's byte order.
                uint32_t v = (p >> (16 - 8 * ch)) & 0xFF;
                // Adding a / 2 rounds to the nearest: v = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. Fully transparent pixels have no colour to recover and become 0.
                out[ch] = a == 0 ? 0 : uint8_t((v * 255 + a / 2) / a);
            }
            out[3] = uint8_t(a);
        }
    }
    return rgba;
}

void WritePng(cairo_surface_t* surface, const std::string& path)
{
    WritePng(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
             StraightRgba(surface), path);
}

void WritePng(int w, int h, const std::vector<uint8_t>& rgba, const std::string& path)
{
    // Kept in memory, not registers, so that libpng's longjmp leaves it whole.
    const PngPixels image = PackPixels(w, h, rgba);
    // Opened before setjmp and not changed after it, so the handle is still whole after a jump,
    // and the throw closes the file.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error(path + ": cannot write");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Returns 0 at first; an error in a libpng call below comes back here with another value. The
    // structs have no owner, so they are destroyed by hand before the throw.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(path + ": PNG encoding failed");
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, image.width, image.height, 8,
                 image.channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, &image.bytes[size_t(y) * image.width * image.channels]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void WriteJpeg(cairo_surface_t* surface, const std::string& path, int quality)
{
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // Done before the file is opened, so a picture refused for its transparency leaves an existing
    // file untouched.
    std::vector<uint8_t> rgb = OpaqueRgb(StraightRgba(surface), path);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error(path + ": cannot write");
    // Zeroed, so that jpeg_destroy_compress can also run when jpeg_create_compress itself fails.
    jpeg_compress_struct info{};
    JpegFault fault{};
    info.err = jpeg_std_error(&fault.manager);
    // Set after jpeg_std_error, which fills in the default handler; that one would end the
    // program.
    fault.manager.error_exit = JumpBackOnJpegFault;
    // The jump target must be ready before jpeg_create_compress, which can already report a fault.
    if (setjmp(fault.back)) {
        jpeg_destroy_compress(&info);
        throw std::runtime_error(path + ": JPEG encoding failed");
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // libjpeg advances next_scanline with each row written, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[size_t(info.next_scanline) * size_t(w) * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

void WriteTga(cairo_surface_t* surface, const std::string& path)
{
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // The header stores width and height in 16 bits each.
    if (w > 0xFFFF || h > 0xFFFF)
        throw std::runtime_error(path + ": too large for TGA");
    ByteWriter out;
    out.U8(0).U8(0).U8(2);   // no id, no colour map, uncompressed true colour
    out.U16(0).U16(0).U8(0); // no colour map: first entry, length, entry size
    out.U16(0).U16(0).U16(uint16_t(w)).U16(uint16_t(h));
    out.U8(32).U8(8); // bits per pixel; alpha bits, bottom-left origin
    AppendBottomUpBgra(out, StraightRgba(surface), w, h);
    out.Save(path);
}

std::vector<uint8_t> HitMask(cairo_surface_t* surface)
{
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    std::vector<uint8_t> rgba = StraightRgba(surface);
    // Rounds up to whole bytes: 10 by 3 pixels are 30 bits and take 4 bytes.
    std::vector<uint8_t> mask((size_t(w) * h + 7) / 8, 0);
    // Bits run on from row to row: at width 10, pixel (3, 1) is bit 13, which is 0x20 in byte 1.
    for (size_t bit = 0; bit < size_t(w) * h; ++bit)
        if (rgba[bit * 4 + 3] >= 128)
            mask[bit / 8] |= uint8_t(1u << (bit % 8));
    return mask;
}

namespace {

// BITMAPINFOHEADER, then the colour rows bottom up as blue, green, red, alpha,
// then the 1-bit AND mask (set = transparent) with rows padded to 4 bytes.
std::vector<uint8_t> IconBitmap(cairo_surface_t* surface)
{
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    std::vector<uint8_t> rgba = StraightRgba(surface);
    // One bit per pixel, rounded up to 4 bytes: 48 pixels need 6 bytes and take 8.
    size_t maskStride = ((size_t(w) + 31) / 32) * 4;
    ByteWriter out;
    // The height is doubled because the format counts the colour rows and the mask rows together.
    out.U32(40).U32(w).U32(h * 2).U16(1).U16(32).U32(0);
    // The size of both parts: 32 by 32 pixels take 4096 bytes of colour and 128 of mask, 4224 in
    // all.
    out.U32(uint32_t(size_t(w) * h * 4 + maskStride * h)).U32(0).U32(0).U32(0).U32(0);
    AppendBottomUpBgra(out, rgba, w, h);
    // Only fully transparent pixels are masked; partly transparent ones rely on their alpha. The
    // leftmost pixel is the high bit, the reverse of HitMask: x = 10 is 0x20 in byte 1.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if (rgba[(size_t(y) * w + x) * 4 + 3] == 0)
                row[x / 8] |= uint8_t(0x80 >> (x % 8));
        out.Bytes(row);
    }
    return out.Take();
}

} // namespace

void WriteIconFile(const std::vector<cairo_surface_t*>& images, const std::string& path,
                   bool cursor, int hotX, int hotY)
{
    ByteWriter out;
    out.U16(0).U16(cursor ? 2 : 1).U16(uint16_t(images.size()));
    // The first bitmap follows the 6-byte header and one 16-byte entry per image: 38 for two
    // images.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    // Kept back until all the entries are written, since the directory must come before the first
    // bitmap.
    std::vector<std::vector<uint8_t>> bitmaps;
    for (cairo_surface_t* image : images) {
        bitmaps.push_back(IconBitmap(image));
        int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        out.U8(uint8_t(w & 0xFF)).U8(uint8_t(h & 0xFF)).U8(0).U8(0); // 256 is written as 0
        // A cursor's entry holds the hot spot, the same for every image, where an icon's holds the
        // colour planes and bits per pixel.
        out.U16(cursor ? hotX : 1).U16(cursor ? hotY : 32);
        out.U32(uint32_t(bitmaps.back().size())).U32(offset);
        // Must follow the order in which the bitmaps are appended below: after one of 4224 bytes
        // at 38, the next starts at 4262.
        offset += uint32_t(bitmaps.back().size());
    }
    for (const auto& bitmap : bitmaps)
        out.Bytes(bitmap);
    out.Save(path);
}

} // namespace content
