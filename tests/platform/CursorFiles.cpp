/*
 * Builds icon, cursor, PNG and RIFF data byte by byte, so that tests know where each field lies.
 * Numbers go through Put16 and Put32, which append them low byte first. Dib or Png makes a
 * picture, IconFile wraps pictures in a directory, and Chunk, List and Riff nest the results into
 * an animated cursor.
 */
#include "CursorFiles.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace cursorfiles {

void Put16(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(Bytes& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

namespace {

// Packs eight bits to a byte, first bit highest, then pads with zeros to a multiple of 4 bytes.
// Nine bits give 2 bytes plus 2 of padding, counted from the row's own start because out may
// already hold any length.
void PutRow(Bytes& out, const std::vector<bool>& bits)
{
    size_t start = out.size();
    for (size_t i = 0; i < bits.size(); i += 8) {
        uint8_t byte = 0;
        for (size_t b = 0; b < 8 && i + b < bits.size(); ++b) {
            byte |= bits[i + b] ? static_cast<uint8_t>(0x80 >> b) : 0;
        }
        out.push_back(byte);
    }
    while ((out.size() - start) % 4 != 0) {
        out.push_back(0);
    }
}

void PutColorRow(Bytes& out, int width, int bits, int y, const PixelAt& pixel)
{
    std::vector<bool> packed;
    size_t start = out.size();
    for (int x = 0; x < width; ++x) {
        uint32_t v = pixel(x, y);
        if (bits >= 24) {
            // The low byte goes first, so 0xRRGGBB is stored as blue, green, red, and at 32 bits
            // alpha follows.
            for (int byte = 0; byte < bits / 8; ++byte) {
                out.push_back(static_cast<uint8_t>(v >> (8 * byte)));
            }
        } else {
            for (int b = bits - 1; b >= 0; --b) {
                packed.push_back(((v >> b) & 1) != 0);
            }
        }
    }
    if (bits < 24) {
        PutRow(out, packed);
        return;
    }
    while ((out.size() - start) % 4 != 0) {
        out.push_back(0);
    }
}

} // namespace

Bytes Dib(int width, int height, int bits, const std::vector<uint32_t>& palette, PixelAt pixel,
          MaskedAt masked)
{
    Bytes out;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    // The stored height counts colour rows and mask rows together, so a picture 2 high says 4.
    Put32(out, static_cast<uint32_t>(height * 2));
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(bits));
    for (int i = 0; i < 4; ++i) {
        Put32(out, 0); // compression, image size, resolutions
    }
    Put32(out, static_cast<uint32_t>(palette.size()));
    Put32(out, 0);
    for (uint32_t color : palette) {
        Put32(out, color & 0xFFFFFF);
    }
    for (int y = height - 1; y >= 0; --y) {
        PutColorRow(out, width, bits, y, pixel);
    }
    for (int y = height - 1; y >= 0; --y) {
        std::vector<bool> row;
        for (int x = 0; x < width; ++x) {
            row.push_back(masked(x, y));
        }
        PutRow(out, row);
    }
    return out;
}

Bytes Png(int width, int height, const std::vector<uint8_t>& rgba)
{
    Bytes out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<Bytes*>(context);
            auto* begin = static_cast<uint8_t*>(data);
            // Appending works however many pieces the writer hands over.
            bytes->insert(bytes->end(), begin, begin + size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

Bytes IconFile(uint16_t type, const std::vector<Entry>& entries)
{
    Bytes out;
    Put16(out, 0);
    Put16(out, type);
    Put16(out, static_cast<uint16_t>(entries.size()));
    // Pictures start after the 6-byte header and 16 bytes per entry: two entries put the first
    // picture at 38. Each later offset adds the sizes before it, so the second loop must write the
    // pictures in the same order.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
    for (const Entry& e : entries) {
        out.push_back(static_cast<uint8_t>(e.side));
        out.push_back(static_cast<uint8_t>(e.side));
        out.push_back(0);
        out.push_back(0);
        Put16(out, e.hotX);
        Put16(out, e.hotY);
        Put32(out, static_cast<uint32_t>(e.picture.size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(e.picture.size());
    }
    for (const Entry& e : entries) {
        out.insert(out.end(), e.picture.begin(), e.picture.end());
    }
    return out;
}

Bytes Chunk(const std::string& id, const Bytes& body)
{
    Bytes out(id.begin(), id.end());
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // Chunks take an even number of bytes, but the padding is not part of the stored size: a
    // 3-byte body says 3 and takes 4.
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

static Bytes Concat(const std::string& type, const std::vector<Bytes>& chunks)
{
    // The type leads the body and so counts in the chunk's size.
    Bytes body(type.begin(), type.end());
    for (const Bytes& chunk : chunks) {
        body.insert(body.end(), chunk.begin(), chunk.end());
    }
    return body;
}

Bytes List(const std::string& type, const std::vector<Bytes>& chunks)
{
    return Chunk("LIST", Concat(type, chunks));
}

Bytes Riff(const std::string& form, const std::vector<Bytes>& chunks)
{
    return Chunk("RIFF", Concat(form, chunks));
}

Bytes AniHeader(uint32_t frames, uint32_t steps, uint32_t rate, uint32_t flags)
{
    // Nine words of 4 bytes make the 36 that the first word announces.
    return Words({36, frames, steps, 0, 0, 0, 0, rate, flags});
}

Bytes Words(const std::vector<uint32_t>& values)
{
    Bytes out;
    for (uint32_t v : values) {
        Put32(out, v);
    }
    return out;
}

} // namespace cursorfiles
