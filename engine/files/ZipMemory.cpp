#include "engine/files/ZipMemory.h"

#include "engine/config/Log.h"

#include <algorithm>
#include <cstring>

namespace {

struct sMemoryFile {
    unsigned char* base;
    size_t size;
    size_t end; // end of the data written so far
    size_t position;
};

sMemoryFile& File(voidpf stream)
{
    return *static_cast<sMemoryFile*>(stream);
}

voidpf Open(voidpf opaque, const char*, int mode)
{
    auto* block = static_cast<sMemoryBlock*>(opaque);
    if (!block || (!block->base && block->size)) {
        return nullptr;
    }
    bool creates = (mode & ZLIB_FILEFUNC_MODE_CREATE) != 0;
    return new sMemoryFile{block->base, block->size, creates ? 0 : block->size, 0};
}

uLong Read(voidpf, voidpf stream, void* buffer, uLong n)
{
    sMemoryFile& file = File(stream);
    if (file.position >= file.size) {
        return 0;
    }
    size_t count = std::min<size_t>(n, file.size - file.position);
    std::memcpy(buffer, file.base + file.position, count);
    file.position += count;
    return count;
}

uLong Write(voidpf, voidpf stream, const void* buffer, uLong n)
{
    sMemoryFile& file = File(stream);
    if (file.position >= file.size) {
        return 0;
    }
    size_t count = std::min<size_t>(n, file.size - file.position);
    std::memcpy(file.base + file.position, buffer, count);
    file.position += count;
    file.end = std::max(file.end, file.position);
    return count;
}

long Tell(voidpf, voidpf stream)
{
    return static_cast<long>(File(stream).position);
}

long Seek(voidpf, voidpf stream, uLong offset, int origin)
{
    sMemoryFile& file = File(stream);
    size_t from = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        from = file.position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        from = file.end;
        break;
    default:
        return -1;
    }
    if (offset > file.size - from) {
        return 1;
    }
    size_t target = from + offset;
    if (target > file.end) {
        std::memset(file.base + file.end, 0, target - file.end);
    }
    file.position = target;
    return 0;
}

int Close(voidpf, voidpf stream)
{
    delete &File(stream);
    return 0;
}

int Error(voidpf, voidpf)
{
    return 0;
}

} // namespace

zlib_filefunc_def ZipMemoryFunctions(sMemoryBlock* block)
{
    return zlib_filefunc_def{Open, Read, Write, Tell, Seek, Close, Error, block};
}

unzFile ZipOpenFromMemory(const void* data, size_t size)
{
    // The library only reads through these functions, so the block stays
    // unchanged.
    sMemoryBlock block{static_cast<unsigned char*>(const_cast<void*>(data)), size};
    zlib_filefunc_def io = ZipMemoryFunctions(&block);
    return unzOpen2("memory", &io);
}

bool ZipReadEntry(unzFile zip, const char* name, std::string& bytes)
{
    // Entry names compare without regard to case, as the system that made the
    // archives did.
    constexpr int kCaseInsensitive = 2;
    if (!zip || unzLocateFile(zip, name, kCaseInsensitive) != UNZ_OK) {
        return false;
    }
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    return ZipReadCurrentEntry(zip, info.uncompressed_size, bytes);
}

bool ZipReadCurrentEntry(unzFile zip, uint64_t claimedSize, std::string& bytes)
{
    bytes.clear();
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return false;
    }
    constexpr uint64_t kChunk = 1 << 16;
    char chunk[kChunk];
    while (bytes.size() < claimedSize) {
        const auto wanted = static_cast<unsigned>(std::min(kChunk, claimedSize - bytes.size()));
        const int count = unzReadCurrentFile(zip, chunk, wanted);
        if (count <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<size_t>(count));
    }
    const bool complete = unzCloseCurrentFile(zip) == UNZ_OK && bytes.size() == claimedSize;
    if (!complete) {
        char name[256] = {};
        unz_file_info info{};
        unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        LogPrintf("Zip entry %s refused: %llu bytes claimed, %zu delivered", name,
                  static_cast<unsigned long long>(claimedSize), bytes.size());
        bytes.clear();
    }
    return complete;
}
