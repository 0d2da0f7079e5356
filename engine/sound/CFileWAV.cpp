/*
 * Reads PCM out of a RIFF WAVE file that stays open between calls. Open parses the RIFF header,
 * the format chunk and then the chunk list, each step leaving the file position where the next one
 * starts. The position reached at the end becomes m_dataStart, where Rewind seeks to, and
 * m_bytesRead tells Read how much of the m_dataSize bytes after it is used up.
 */
#include "engine/sound/CFileWAV.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/files/cFileBase.h"
#include "engine/files/cFileManager.h"

namespace {

constexpr uint32_t kFormatBodyBytes = 16;

uint16_t Le16(const uint8_t* p)
{
    // Low byte first: 0x44 then 0xAC gives 0xAC44, which is 44100.
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Le32(const uint8_t* p)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// A short read counts as failure, so callers do not parse bytes that were never filled.
bool ReadExact(cFileBase* file, uint8_t* bytes, size_t count)
{
    return FileRead(file, bytes, count) == count;
}

} // namespace

CFileWAV::~CFileWAV()
{
    // In a destructor the virtual call resolves to this class's own Close.
    Close(0);
}

int CFileWAV::Open(const char* path)
{
    Close(1);
    m_dataStart = 0;
    m_file = FileOpen(path, 1);
    if (!m_file) {
        return 1;
    }
    if (!ReadRiffHeader() || !ReadFormatChunk() || !FindDataChunk()) {
        return Close(1);
    }
    m_dataSize = m_chunk.size;
    m_dataStart = static_cast<uint32_t>(m_file->Tell());
    Rewind();
    return 0;
}

bool CFileWAV::ReadRiffHeader()
{
    uint8_t bytes[12];
    if (!ReadExact(m_file, bytes, sizeof bytes)) {
        return false;
    }
    std::memcpy(m_riff.id.data(), bytes, 4);
    m_riff.size = Le32(bytes + 4);
    std::memcpy(m_formType.data(), bytes + 8, 4);
    return std::memcmp(m_formType.data(), "WAVE", 4) == 0;
}

// The first chunk must be the PCM format; a longer one (with cbSize) is skipped past.
bool CFileWAV::ReadFormatChunk()
{
    uint8_t body[kFormatBodyBytes];
    if (!ReadChunkHeader() || !ReadExact(m_file, body, sizeof body)) {
        return false;
    }
    m_format.formatTag = Le16(body);
    m_format.channels = Le16(body + 2);
    m_format.samplesPerSec = Le32(body + 4);
    m_format.avgBytesPerSec = Le32(body + 8);
    m_format.blockAlign = Le16(body + 12);
    m_format.bitsPerSample = Le16(body + 14);
    // A chunk size of 18 skips 2 more bytes; the comparison also keeps the unsigned subtraction
    // from wrapping for sizes below 16.
    if (m_chunk.size > kFormatBodyBytes && !SkipBytes(m_chunk.size - kFormatBodyBytes)) {
        return false;
    }
    // The checks come after the fields are stored, so a refused file still leaves its values in
    // m_format.
    return std::memcmp(m_chunk.id.data(), "fmt", 3) == 0 &&
           m_format.formatTag == platform::kWaveFormatPcm;
}

bool CFileWAV::ReadChunkHeader()
{
    uint8_t bytes[8];
    if (!ReadExact(m_file, bytes, sizeof bytes)) {
        return false;
    }
    std::memcpy(m_chunk.id.data(), bytes, 4);
    m_chunk.size = Le32(bytes + 4);
    return true;
}

// Chunk sizes are unsigned, so the search only ever moves forward.
bool CFileWAV::SkipBytes(uint32_t count)
{
    return FileSeek(m_file, m_file->Tell() + static_cast<long>(count));
}

// A header cut short ends the search: a file that stops inside its chunk
// list has no data chunk to offer.
bool CFileWAV::FindDataChunk()
{
    if (!ReadChunkHeader()) {
        return false;
    }
    while (static_cast<uint64_t>(m_file->Tell()) < m_riff.size) {
        if (std::memcmp(m_chunk.id.data(), "data", 4) == 0) {
            return true;
        }
        if (!SkipBytes(m_chunk.size) || !ReadChunkHeader()) {
            return false;
        }
    }
    return false;
}

void CFileWAV::Rewind()
{
    if (m_file) {
        FileSeek(m_file, static_cast<long>(m_dataStart));
    }
    m_bytesRead = 0;
}

// Loops until size is met, the data ends or a read yields nothing. With 100 data bytes, 90 already
// read, a looping request for 30 takes 10, rewinds, takes 20 more and leaves m_bytesRead at 20.
uint32_t CFileWAV::Read(void* destination, uint32_t size, bool loop)
{
    auto* out = static_cast<uint8_t*>(destination);
    uint32_t total = 0;
    while (total < size) {
        if (m_bytesRead >= m_dataSize) {
            // Empty data has no start to go back to.
            if (loop && m_dataSize > 0) {
                Rewind();
                continue;
            }
            break;
        }
        uint32_t want = std::min(size - total, m_dataSize - m_bytesRead);
        size_t got = m_file ? FileRead(m_file, out + total, want) : 0;
        if (got == 0) {
            break;
        }
        m_bytesRead += static_cast<uint32_t>(got);
        total += static_cast<uint32_t>(got);
    }
    std::memset(out + total, 0, size - total);
    return total;
}

int CFileWAV::Close(int value)
{
    if (m_file) {
        FileClose(m_file);
        m_file = nullptr;
    }
    return value;
}
