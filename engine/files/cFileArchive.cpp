#include "engine/files/cFileArchive.h"

#include <algorithm>

cFileArchive::cFileArchive(std::FILE* stream, uint64_t offset, uint32_t size)
    : m_stream(stream), m_offset(offset), m_size(size)
{
}

cFileArchive::~cFileArchive()
{
    Close();
}

bool cFileArchive::Close()
{
    if (!m_stream) {
        return false;
    }
    std::fclose(m_stream);
    m_stream = nullptr;
    return true;
}

size_t cFileArchive::Read(void* buffer, size_t n)
{
    if (!m_stream || !buffer || m_position < 0 || m_position >= static_cast<long>(m_size)) {
        return 0;
    }
    if (std::fseek(m_stream, static_cast<long>(m_offset) + m_position, SEEK_SET) != 0) {
        return 0;
    }
    size_t wanted = std::min(n, static_cast<size_t>(m_size - m_position));
    size_t count = std::fread(buffer, 1, wanted, m_stream);
    m_position += static_cast<long>(count);
    return count;
}

size_t cFileArchive::Write(const void*, size_t)
{
    return 0;
}

int cFileArchive::GetSize()
{
    return static_cast<int>(m_size);
}

bool cFileArchive::Seek(long position)
{
    if (!m_stream) {
        return false;
    }
    m_position = position;
    std::fseek(m_stream, static_cast<long>(m_offset) + position, SEEK_SET);
    return true;
}

long cFileArchive::Tell()
{
    return m_stream ? m_position : 0;
}

bool cFileArchive::IsEOF()
{
    return m_position >= static_cast<long>(m_size);
}
