/*
 * Reads and writes uncompressed TGA pictures. Load parses the header, checks it against the
 * buffer's length, then takes over the buffer and points the pixels into it, so nothing is copied
 * or converted. The row order stays as stored; m_bottomUp records it and CopyIndices undoes it.
 * ReadSize and Save need no loaded picture.
 */
#include "engine/images/cTGAImage.h"

#include <cstring>

#include "engine/files/cFileManager.h"
#include "engine/images/GreyRamp.h"
#include "engine/images/ImageLimits.h"

namespace {

uint16_t Little16(const uint8_t* bytes)
{
    // Built byte by byte, so neither the machine's byte order nor the alignment of the address
    // matters: 0x80, 0x02 gives 0x0280, that is 640.
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void PutLittle16(uint8_t* bytes, int value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

} // namespace

cTGAImage::cTGAImage()
{
    m_blueFirst = true;
}

cTGAImage::Header cTGAImage::ParseHeader(const uint8_t* bytes)
{
    Header header;
    header.idLength = bytes[0];
    header.colorMapType = bytes[1];
    header.imageType = bytes[2];
    header.colorMapFirst = Little16(bytes + 3);
    header.colorMapLength = Little16(bytes + 5);
    header.colorMapEntrySize = bytes[7];
    header.originX = Little16(bytes + 8);
    header.originY = Little16(bytes + 10);
    header.width = Little16(bytes + 12);
    header.height = Little16(bytes + 14);
    header.bitsPerPixel = bytes[16];
    header.descriptor = bytes[17];
    return header;
}

bool cTGAImage::IsSupported(const Header& header, int size)
{
    // DataOffset counts on a colour map being exactly 768 bytes, so no other layout may pass. With
    // type 0 the remaining colour map fields are not looked at.
    const bool plainColorMap = header.colorMapType == 0 ||
                               (header.colorMapType == 1 && header.colorMapFirst == 0 &&
                                header.colorMapLength == 256 && header.colorMapEntrySize == 24);
    const int depth = header.bitsPerPixel;
    if (header.idLength != 0 || !plainColorMap || header.imageType < 1 || header.imageType > 3 ||
        (depth != 8 && depth != 16 && depth != 24 && depth != 32) ||
        !IsAcceptedImageSize(header.width, header.height, depth / 8)) {
        return false;
    }
    // In 64 bits, because 65535 x 65535 x 4 does not fit in 32. A 640 x 480 picture of 24 bits
    // without a colour map needs 18 + 921600 = 921618 bytes; a longer file is accepted too.
    const uint64_t needed =
        uint64_t(DataOffset(header)) + uint64_t(header.width) * header.height * (depth / 8);
    return needed <= uint64_t(size);
}

int cTGAImage::Load(EngineBuffer buffer, int size)
{
    Unload();
    if (!buffer || size < kHeaderSize) {
        return 1;
    }
    const Header header = ParseHeader(buffer.get());
    if (!IsSupported(header, size)) {
        return 1;
    }
    m_header = header;
    // The store takes the buffer before the pointers are formed from it. Pixels and a file palette
    // live only as long as m_store; the header is a copy.
    m_store = std::move(buffer);
    m_pixels = m_store.get() + DataOffset(header);
    m_palette = header.colorMapType != 0 ? m_store.get() + kHeaderSize : GreyRamp();
    m_width = header.width;
    m_height = header.height;
    m_bitsPerPixel = header.bitsPerPixel;
    m_bottomUp = !(header.descriptor & kTopLeftOrigin);
    // Comes last, since HasColorKey reads the size, depth, pixels and palette set above.
    if (HasColorKey()) {
        m_flags |= kColorKey;
    }
    return 0;
}

// True as soon as one pixel uses a palette entry whose three bytes are all 0. A black entry that
// no pixel uses does not count.
bool cTGAImage::HasColorKey() const
{
    if (m_bitsPerPixel != 8) {
        return false;
    }
    const size_t count = size_t(m_width) * size_t(m_height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = m_palette + m_pixels[i] * 3;
        if ((entry[0] | entry[1] | entry[2]) == 0) {
            return true;
        }
    }
    return false;
}

bool cTGAImage::ReadSize(const std::string& name)
{
    cFileBase* file = FileOpen(name.c_str(), 1);
    if (!file) {
        return false;
    }
    // Sixteen bytes are enough, as the height ends at byte 15. Type and depth are not checked, so
    // a size can come back for a file that Load refuses.
    uint8_t bytes[16];
    const bool complete = FileRead(file, bytes, sizeof(bytes)) == sizeof(bytes);
    FileClose(file);
    if (!complete) {
        return false;
    }
    m_width = Little16(bytes + 12);
    m_height = Little16(bytes + 14);
    return true;
}

int cTGAImage::Save(const std::string& name, const void* pixels, int bitsPerPixel, int width,
                    int height)
{
    m_header.descriptor = height < 0 ? kTopLeftOrigin : 8;
    const int rows = height < 0 ? -height : height;
    // The header's size fields hold 16 bits, so larger sizes are refused before a file is opened.
    if (!pixels || width < 0 || width > 0xFFFF || rows > 0xFFFF || bitsPerPixel < 0 ||
        bitsPerPixel > 32) {
        return 1;
    }
    uint8_t header[kHeaderSize] = {0, 0, 2};
    PutLittle16(header + 12, width);
    PutLittle16(header + 14, rows);
    header[16] = static_cast<uint8_t>(bitsPerPixel);
    header[17] = m_header.descriptor;
    const size_t bytes = size_t(bitsPerPixel) * size_t(width) * size_t(rows) / 8;
    cFileBase* file = FileOpen(name.c_str(), 2);
    if (!file) {
        return 1;
    }
    const bool written = FileWrite(file, header, sizeof(header)) == sizeof(header) &&
                         FileWrite(file, pixels, bytes) == bytes;
    FileClose(file);
    return written ? 0 : 1;
}

int cTGAImage::CopyIndices(void* buffer, int pitch)
{
    if (!buffer || !m_pixels || m_bitsPerPixel != 8) {
        return -1;
    }
    for (int row = 0; row < m_height; ++row) {
        // In a bottom-up picture of 4 rows, output row 0 comes from stored row 3 and row 3 from
        // stored row 0.
        const int stored = m_bottomUp ? m_height - 1 - row : row;
        // Stored rows are packed, m_width bytes apart, while the output's are pitch apart; any
        // bytes between the width and the pitch keep their old values.
        std::memcpy(static_cast<uint8_t*>(buffer) + static_cast<ptrdiff_t>(row) * pitch,
                    m_pixels + static_cast<ptrdiff_t>(stored) * m_width, size_t(m_width));
    }
    return 0;
}

const uint8_t* cTGAImage::GetPalette() const
{
    return m_palette ? m_palette : GreyRamp();
}
