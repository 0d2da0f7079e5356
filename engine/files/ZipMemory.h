#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <minizip/unzip.h>

// A block of memory seen by the zip library as a file. The block itself is
// handed over, never a text naming it.
struct sMemoryBlock {
    unsigned char* base;
    size_t size;
};

// I/O functions over the block. The block description need only live until
// the library's open call returns; the bytes until the archive is closed. An
// archive created through them is written into the block and may not grow
// beyond it.
zlib_filefunc_def ZipMemoryFunctions(sMemoryBlock* block);

// Opens an archive held in memory for reading; null when it is none. The
// caller keeps the bytes alive until unzClose.
unzFile ZipOpenFromMemory(const void* data, size_t size);

// The named entry of an open archive, read whole (and inflated when it is
// compressed); false when it is missing or cannot be read completely.
bool ZipReadEntry(unzFile zip, const char* name, std::string& bytes);

// The archive's current entry, read whole. The buffer grows only as bytes
// arrive, so the size the archive claims is never allocated up front; an
// entry that delivers less than it claims is refused (false, logged).
bool ZipReadCurrentEntry(unzFile zip, uint64_t claimedSize, std::string& bytes);
