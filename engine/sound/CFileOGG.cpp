#include "engine/sound/CFileOGG.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/config/Log.h"
#include "engine/files/cFileBase.h"
#include "engine/files/cFileManager.h"

// It ends where the stream's last whole page does, so junk after the stream
// is never read.
struct CFileOGG::View {
    cFileBase* file;
    long end;
};

namespace {

// A damaged page costs one hole; more than this in one read means the
// stream is beyond repair there.
constexpr int kHoleRetries = 8;
// How far back from the file's end the last page is looked for, and how much
// junk after a page ends the walk through the pages.
constexpr long kPageWindow = 64 * 1024;
constexpr long kScanChunk = 16 * 1024;

CFileOGG::View* ViewOf(void* source)
{
    return static_cast<CFileOGG::View*>(source);
}

// The end of the last whole page between from and to, or -1. Bytes that are
// no page are passed over; a stretch of more than junkLimit of them after the
// last page (or from) ends the scan.
long LastPageEnd(cFileBase* file, long from, long to, long junkLimit)
{
    if (!FileSeek(file, from)) {
        return -1;
    }
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_page page;
    long at = from;
    long read = from;
    long lastEnd = -1;
    while (at - std::max(lastEnd, from) <= junkLimit) {
        const long seek = ogg_sync_pageseek(&sync, &page);
        if (seek != 0) {
            at += std::labs(seek);
            lastEnd = seek > 0 ? at : lastEnd;
            continue;
        }
        const long want = std::min(kScanChunk, to - read);
        char* buffer = want > 0 ? ogg_sync_buffer(&sync, want) : nullptr;
        const long got =
            buffer != nullptr ? static_cast<long>(FileRead(file, buffer, size_t(want))) : 0;
        if (got <= 0) {
            break;
        }
        ogg_sync_wrote(&sync, got);
        read += got;
    }
    ogg_sync_clear(&sync);
    return lastEnd;
}

// Where the stream ends. vorbisfile looks for the last page itself by
// stepping back from the file's end, rereading ever more of the junk that
// may follow the stream, which takes minutes for a long damaged tail; here
// the last page is looked for in the file's tail, else by walking the pages
// from the start until a stretch of junk.
long StreamEnd(cFileBase* file)
{
    const long size = FileGetSize(file);
    long end = LastPageEnd(file, std::max(0L, size - kPageWindow), size, size);
    if (end < 0) {
        end = LastPageEnd(file, 0, size, kPageWindow);
    }
    FileSeek(file, 0);
    return std::max(end, 0L);
}

size_t ReadCallback(void* ptr, size_t size, size_t count, void* source)
{
    CFileOGG::View* view = ViewOf(source);
    const long left = view->end - view->file->Tell();
    if (size == 0 || left <= 0) {
        return 0;
    }
    return FileRead(view->file, ptr, std::min(size * count, size_t(left))) / size;
}

// vorbisfile's convention: 0 on success, -1 on failure.
int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    CFileOGG::View* view = ViewOf(source);
    long low = static_cast<int32_t>(static_cast<uint32_t>(offset));
    bool ok = false;
    switch (whence) {
    case SEEK_SET:
        ok = FileSeek(view->file, low);
        break;
    case SEEK_CUR:
        ok = view->file->Skip(low);
        break;
    case SEEK_END:
        ok = FileSeek(view->file, view->end + low);
        break;
    default:
        break;
    }
    return ok ? 0 : -1;
}

long TellCallback(void* source)
{
    return ViewOf(source)->file->Tell();
}

// No close: CFileOGG::Close closes the file, also after a failed open.
const ov_callbacks kCallbacks = {ReadCallback, SeekCallback, nullptr, TellCallback};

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
    m_view = std::make_unique<View>(View{m_file, StreamEnd(m_file)});
    if (ov_open_callbacks(m_view.get(), m_stream.get(), nullptr, 0, kCallbacks) != 0) {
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
        m_view.reset();
    }
    return value;
}
