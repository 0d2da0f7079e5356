/*
 * Wraps a C runtime stream so that calls on a null or closed stream return quietly instead of
 * reaching the runtime. The stream arrives open through the constructor and leaves through Close,
 * which the destructor also calls. Close nulls the pointer, which keeps the stream from being
 * closed twice.
 */
#include "engine/files/cFileUsual.h"

#include <climits>

cFileUsual::~cFileUsual()
{
    Close();
}

bool cFileUsual::Close()
{
    if (!m_stream) {
        return false;
    }
    std::fclose(m_stream);
    m_stream = nullptr;
    return true;
}

size_t cFileUsual::Read(void* buffer, size_t n)
{
    return (m_stream && buffer) ? std::fread(buffer, 1, n, m_stream) : 0;
}

size_t cFileUsual::Write(const void* buffer, size_t n)
{
    if (!m_stream || !buffer) {
        return 0;
    }
    size_t written = std::fwrite(buffer, 1, n, m_stream);
    std::fflush(m_stream);
    return written;
}

int cFileUsual::GetSize()
{
    if (!m_stream) {
        return 0;
    }
    // Measured by moving to the end and back, so the caller's position survives: a stream at byte
    // 10 of 500 gives 500 and stays at 10.
    long position = std::ftell(m_stream);
    std::fseek(m_stream, 0, SEEK_END);
    long size = std::ftell(m_stream);
    std::fseek(m_stream, position, SEEK_SET);
    return size < 0 || size > INT_MAX ? -1 : static_cast<int>(size);
}

bool cFileUsual::Seek(long position)
{
    if (m_stream) {
        std::fseek(m_stream, position, SEEK_SET);
    }
    return true;
}

long cFileUsual::Tell()
{
    return m_stream ? std::ftell(m_stream) : 0;
}

bool cFileUsual::IsEOF()
{
    return !m_stream || std::feof(m_stream);
}

void cFileUsual::Flush()
{
    if (m_stream) {
        std::fflush(m_stream);
    }
}
