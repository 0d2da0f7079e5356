#include "engine/images/cJPGImage.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include "engine/images/GreyRamp.h"
#include "engine/images/ImageLimits.h"

namespace {

struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// What a decode yields; pixels come from the engine heap and belong to the
// caller, also after a failure.
struct JpegPixels {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int components = 0;
};

[[noreturn]] void JpegErrorExit(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void JpegInitSource(j_decompress_ptr) {}

void JpegTermSource(j_decompress_ptr) {}

// The whole file is in memory: asking for more means it was cut short.
boolean JpegFillInputBuffer(j_decompress_ptr info)
{
    ERREXIT(info, JERR_INPUT_EOF);
    return FALSE;
}

void JpegSkipInputData(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    if (count <= 0) {
        return;
    }
    if (static_cast<unsigned long>(count) > source->bytes_in_buffer) {
        ERREXIT(info, JERR_INPUT_EOF);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= static_cast<size_t>(count);
}

void JpegMemorySource(jpeg_decompress_struct& info, jpeg_source_mgr& source, const uint8_t* data,
                      size_t size)
{
    source.next_input_byte = data;
    source.bytes_in_buffer = size;
    source.init_source = JpegInitSource;
    source.fill_input_buffer = JpegFillInputBuffer;
    source.skip_input_data = JpegSkipInputData;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = JpegTermSource;
    info.src = &source;
}

// Runs inside the decode's recovery point: holds nothing that needs a
// destructor, since a libjpeg error jumps straight out of it.
bool ReadJpeg(jpeg_decompress_struct& info, JpegPixels& out)
{
    jpeg_read_header(&info, TRUE);
    if (!IsAcceptedImageSize(info.image_width, info.image_height, info.num_components)) {
        return false;
    }
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.components = info.output_components;
    if (out.components != 1 && out.components != 3) {
        return false;
    }
    const size_t pitch = size_t(out.width) * size_t(out.components);
    out.pixels = static_cast<uint8_t*>(EngineMalloc(pitch * size_t(out.height)));
    if (!out.pixels) {
        return false;
    }
    // Each row is decoded straight into its place in the picture.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels + pitch * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, JpegPixels& out)
{
    // Zeroed, so that it can be destroyed even if creating it failed.
    jpeg_decompress_struct info{};
    JpegErrorManager error;
    jpeg_source_mgr source;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegErrorExit;
    // A libjpeg error (a damaged or truncated file) lands back here.
    volatile bool done = false;
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        JpegMemorySource(info, source, data, size);
        done = ReadJpeg(info, out);
    }
    jpeg_destroy_decompress(&info);
    return done;
}

} // namespace

int cJPGImage::Load(EngineBuffer buffer, int size)
{
    Unload();
    if (!buffer || size < 1) {
        return 1;
    }
    JpegPixels out;
    const bool decoded = DecodeJpeg(buffer.get(), size_t(size), out);
    EngineBuffer pixels(out.pixels);
    if (!decoded) {
        return 1;
    }
    m_store = std::move(pixels);
    m_pixels = m_store.get();
    m_width = out.width;
    m_height = out.height;
    m_bitsPerPixel = 8 * out.components;
    if (out.components == 1) {
        m_palette = GreyRamp();
    }
    return 0;
}
