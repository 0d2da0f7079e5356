/*
 * Decodes a PNG held in memory through libpng into tightly packed 8-bit channels, and reads a
 * picture's size from the head of a file. Load checks the signature and passes a PngMemory cursor
 * to DecodePng, which sets up libpng and its recovery point; ReadPng then picks the
 * transformations, checks the resulting layout and fills the rows. An error at any depth of
 * ReadPng jumps back to DecodePng, while the pixels stay reachable through the PngPixels that Load
 * owns.
 */
#include "engine/images/cPNGImage.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

#include "engine/files/cFileManager.h"
#include "engine/images/GreyRamp.h"
#include "engine/images/ImageLimits.h"
#include "engine/images/PngSizeProbe.h"

namespace {

// A read cursor over the file's bytes, which it does not own; Load's buffer has to outlive the
// decode.
struct PngMemory {
    const uint8_t* data;
    size_t remaining;
};

// What a decode yields; pixels come from the engine heap and belong to the
// caller, also after a failure.
struct PngPixels {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
    bool indexed = false;
    uint8_t palette[256 * 3] = {};
};

void PngReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* memory = static_cast<PngMemory*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below never runs past the end of a file that was cut
    // short.
    if (length > memory->remaining) {
        png_error(png, "Read error");
    }
    std::memcpy(out, memory->data, length);
    memory->data += length;
    memory->remaining -= length;
}

// Every layout comes out as 8-bit channels in its own depth: indices for a
// palette, grey, BGR, or BGRA for anything with an alpha channel. A
// transparency chunk is not applied, so palette and colour images keep 8 and
// 24 bits.
void RequestEightBitChannels(png_structp png, png_infop info, PngPixels& out)
{
    const int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        // Indices of 1, 2 or 4 bits are spread to one byte each with their values unchanged, since
        // they must still select palette entries.
        png_set_packing(png);
        out.indexed = true;
        return;
    }
    if (png_get_bit_depth(png, info) < 8) {
        // Unlike packing, this scales the sample: a 1-bit 1 becomes 255 and a 2-bit 1 becomes 85.
        png_set_expand_gray_1_2_4_to_8(png);
    }
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        // Grey with alpha grows from two channels to four, so it leaves as BGRA like other
        // pictures with alpha.
        png_set_gray_to_rgb(png);
    }
    png_set_bgr(png);
}

void KeepPalette(png_structp png, png_infop info, PngPixels& out)
{
    png_colorp palette = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &palette, &count)) {
        png_error(png, "missing palette");
    }
    // A file may define fewer than 256 entries; the rest stay black from the zeroed array. With 16
    // entries, bytes 0 to 47 are filled.
    for (int i = 0; i < count && i < 256; ++i) {
        out.palette[i * 3] = palette[i].blue;
        out.palette[i * 3 + 1] = palette[i].green;
        out.palette[i * 3 + 2] = palette[i].red;
    }
}

// Runs inside the decode's recovery point: holds nothing that needs a
// destructor, since a libpng error jumps straight out of it.
void ReadPng(png_structp png, png_infop info, png_infop end, PngPixels& out)
{
    png_read_info(png, info);
    RequestEightBitChannels(png, info, out);
    const int passes = png_set_interlace_handling(png);
    // The transformations must be requested before this call; the getters below then report the
    // converted layout, not the one stored in the file.
    png_read_update_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.channels = png_get_channels(png, info);
    const size_t pitch = size_t(out.width) * size_t(out.channels);
    // Rows are written pitch bytes apart, so libpng's row size has to match exactly; checking
    // before the allocation also keeps oversized pictures from being allocated.
    if (png_get_bit_depth(png, info) != 8 || out.channels == 2 ||
        png_get_rowbytes(png, info) != pitch ||
        !IsAcceptedImageSize(out.width, out.height, out.channels)) {
        png_error(png, "unsupported picture layout");
    }
    if (out.indexed) {
        KeepPalette(png, info, out);
    }
    out.pixels = static_cast<uint8_t*>(EngineMalloc(pitch * size_t(out.height)));
    if (!out.pixels) {
        png_error(png, "out of memory");
    }
    // An interlaced file takes several passes over the same rows, each adding pixels to what
    // earlier ones left, so the buffer must persist between passes; other files take one.
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < out.height; ++row) {
            png_read_row(png, out.pixels + pitch * size_t(row), nullptr);
        }
    }
    // Reads the chunks after the pixels; a file that breaks off here fails as a whole although its
    // rows are complete.
    png_read_end(png, end);
}

bool DecodePng(PngMemory& memory, PngPixels& out)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    png_infop end = png_create_info_struct(png);
    png_set_read_fn(png, &memory, PngReadFromMemory);
    // A libpng error (a damaged or truncated file) lands back here.
    volatile bool done = false;
    if (info && end && setjmp(png_jmpbuf(png)) == 0) {
        ReadPng(png, info, end, out);
        done = true;
    }
    // Reached after success and after an error alike; libpng accepts null info structures here.
    png_destroy_read_struct(&png, &info, &end);
    return done;
}

} // namespace

int cPNGImage::Load(EngineBuffer buffer, int size)
{
    Unload();
    // A file under 8 bytes is compared only over its own length, so a bare signature prefix passes
    // here and fails later in the decode.
    if (!buffer || size < 1 ||
        png_sig_cmp(buffer.get(), 0, size < 8 ? size_t(size) : size_t(8)) != 0) {
        return 1;
    }
    PngMemory memory{buffer.get(), size_t(size)};
    PngPixels out;
    const bool decoded = DecodePng(memory, out);
    // Takes ownership before the result is checked, so pixels allocated ahead of an error are
    // freed on the failure return.
    EngineBuffer pixels(out.pixels);
    if (!decoded) {
        return 1;
    }
    m_store = std::move(pixels);
    m_pixels = m_store.get();
    m_width = out.width;
    m_height = out.height;
    m_bitsPerPixel = 8 * out.channels;
    if (out.indexed) {
        // The palette moves into the object because out ends with this call, while m_palette must
        // stay valid for later views.
        std::memcpy(m_filePalette.data(), out.palette, m_filePalette.size());
        m_palette = m_filePalette.data();
    } else if (out.channels == 1) {
        m_palette = GreyRamp();
    }
    return 0;
}

bool cPNGImage::ReadSize(const std::string& name)
{
    cFileBase* file = FileOpen(name.c_str(), 1);
    if (!file) {
        return false;
    }
    uint8_t head[2048];
    // Only the first 2048 bytes are read, and a shorter file yields a smaller count; the size
    // members change only if the probe succeeds.
    const size_t count = FileRead(file, head, sizeof(head));
    FileClose(file);
    return count > 0 && ProbePngSize(head, count, m_width, m_height);
}
