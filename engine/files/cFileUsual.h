#pragma once

#include <cstdio>

#include "engine/files/cFileBase.h"

// A disk file over one C runtime stream, which it owns.
class cFileUsual : public cFileBaseImpl {
public:
    explicit cFileUsual(std::FILE* stream) : m_stream(stream) {}
    ~cFileUsual() override;
    cFileUsual(const cFileUsual&) = delete;
    cFileUsual& operator=(const cFileUsual&) = delete;

    bool Close() override;
    size_t Read(void* buffer, size_t n) override;
    // Flushed after every call.
    size_t Write(const void* buffer, size_t n) override;
    // -1 for a size that an int cannot hold: no reader takes such a file.
    int GetSize() override;
    bool Seek(long position) override;
    long Tell() override;
    bool IsEOF() override;
    void Flush() override;

private:
    std::FILE* m_stream;
};
