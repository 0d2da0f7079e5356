#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/files/cFileBase.h"

// A stored entry of the resource pack, read straight from the pack file
// through a stream of its own (none when the pack could not be opened again).
class cFileArchive : public cFileBaseImpl {
public:
    // offset: the entry's first byte in the pack file.
    cFileArchive(std::FILE* stream, uint64_t offset, uint32_t size);
    ~cFileArchive() override;
    cFileArchive(const cFileArchive&) = delete;
    cFileArchive& operator=(const cFileArchive&) = delete;

    bool Close() override;
    // At most up to the end of the entry.
    size_t Read(void* buffer, size_t n) override;
    // Entries are read-only: nothing is written.
    size_t Write(const void* buffer, size_t n) override;
    int GetSize() override;
    // Not bounded by the entry; fails only without a stream.
    bool Seek(long position) override;
    long Tell() override;
    bool IsEOF() override;
    void Flush() override {}

private:
    std::FILE* m_stream;
    uint64_t m_offset;
    uint32_t m_size;
    long m_position = 0;
};
