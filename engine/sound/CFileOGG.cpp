#include "engine/sound/CFileOGG.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/config/Log.h"
#include "engine/files/cFileBase.h"
#include "engine/files/cFileManager.h"

namespace {

// A damaged page costs one hole; more than this in one read means the
// stream is beyond repair there.
constexpr int kHoleRetries = 8;

cFileBase* Source(void* source)
{
    return static_cast<cFileBase*>(source);
}

size_t ReadCallback(void* ptr, size_t size, size_t count, void* source)
{
    if (size == 0) {
        return 0;
    }
    return FileRead(Source(source), ptr, size * count) / size;
}

// vorbisfile's convention: 0 on success, -1 on failure.
int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    cFileBase* file = Source(source);
    long low = static_cast<int32_t>(static_cast<uint32_t>(offset));
    bool ok = false;
    switch (whence) {
    case SEEK_SET:
        ok = FileSeek(file, low);
        break;
    case SEEK_CUR:
        ok = file->Skip(low);
        break;
    case SEEK_END:
        ok = FileSeek(file, FileGetSize(file) + low);
        break;
    default:
        break;
    }
    return ok ? 0 : -1;
}

int CloseCallback(void* source)
{
    Source(source)->Close();
    return 0;
}

long TellCallback(void* source)
{
    return static_cast<long>(Source(source)->Tell());
}

const ov_callbacks kCallbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};

} // namespace

CFileOGG::CFileOGG() : m_stream(std::make_unique<OggVorbis_File>()) {}

CFileOGG::~CFileOGG()
{
    Close(0);
}

int CFileOGG::Open(const char* path)
{
    Close(1);
    m_file = FileOpen(path, 1);
    if (!m_file) {
        return 1;
    }
    std::memset(m_stream.get(), 0, sizeof(OggVorbis_File));
    if (ov_open_callbacks(m_file, m_stream.get(), nullptr, 0, kCallbacks) != 0) {
        return Close(2);
    }
    m_streamOpen = true;
    TakeFormat();
    Rewind();
    return 0;
}

void CFileOGG::TakeFormat()
{
    vorbis_info* info = ov_info(m_stream.get(), -1);
    auto channels = static_cast<uint16_t>(info ? info->channels : 0);
    auto rate = static_cast<uint32_t>(info ? info->rate : 0);
    auto block = static_cast<uint16_t>(2 * channels);
    m_format = {platform::kWaveFormatPcm, channels, rate, rate * block, block, 16};

    ogg_int64_t samples = ov_pcm_total(m_stream.get(), 0);
    auto low = static_cast<uint32_t>(samples > 0 ? samples : 0);
    m_dataSize = static_cast<uint32_t>(static_cast<uint64_t>(low) * 16 * channels / 8);

    double seconds = ov_time_total(m_stream.get(), 0);
    if (seconds <= 0) {
        return;
    }
    auto measured = static_cast<uint32_t>(std::nearbyint(m_dataSize / seconds));
    if (measured != m_format.avgBytesPerSec) {
        DebugPrint("CFileOGG::Open Warning: 2 different values of AvgBytesPerSec detected! %d %d",
                   static_cast<int>(measured), static_cast<int>(m_format.avgBytesPerSec));
        m_format.avgBytesPerSec = measured;
    }
}

void CFileOGG::Rewind()
{
    m_bytesRead = 0;
    if (m_streamOpen) {
        ov_raw_seek(m_stream.get(), 0);
    }
}

uint32_t CFileOGG::Read(void* destination, uint32_t size, bool loop)
{
    auto* out = static_cast<char*>(destination);
    uint32_t total = 0;
    int holes = 0;
    while (total < size) {
        if (m_bytesRead >= m_dataSize) {
            if (loop && m_dataSize > 0) {
                Rewind();
                continue;
            }
            std::memset(out + total, 0, size - total);
            return size;
        }
        int bitstream = 0;
        long got = m_streamOpen ? ov_read(m_stream.get(), out + total,
                                          static_cast<int>(size - total), 0, 2, 1, &bitstream)
                                : 0;
        if (got == OV_HOLE && ++holes <= kHoleRetries) {
            continue;
        }
        if (got < 1) {
            break;
        }
        m_bytesRead += static_cast<uint32_t>(got);
        total += static_cast<uint32_t>(got);
    }
    std::memset(out + total, 0, size - total);
    return total;
}

int CFileOGG::Close(int value)
{
    if (m_file) {
        if (m_streamOpen) {
            ov_clear(m_stream.get());
            m_streamOpen = false;
        }
        FileClose(m_file);
        m_file = nullptr;
    }
    return value;
}
