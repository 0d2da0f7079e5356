/*
 * Gathers binary fields in memory through chained calls, then hands them over with Take or writes
 * them with Save. U16 and U32 are built up from U8, low part first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace content {

// Little-endian fields of explicit width, appended in order.
class ByteWriter {
public:
    ByteWriter& U8(uint8_t v)
    {
        m_bytes.push_back(v);
        return *this;
    }
    ByteWriter& U16(uint16_t v) { return U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
    ByteWriter& U32(uint32_t v) { return U16(uint16_t(v)).U16(uint16_t(v >> 16)); }
    // The array type admits a four-character literal with its terminator, which is not written.
    ByteWriter& Tag(const char (&tag)[5])
    {
        return U8(uint8_t(tag[0])).U8(uint8_t(tag[1])).U8(uint8_t(tag[2])).U8(uint8_t(tag[3]));
    }
    ByteWriter& Bytes(const std::vector<uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Moves the bytes out, so call it last.
    std::vector<uint8_t> Take() { return std::move(m_bytes); }
    void Save(const std::string& path) const; // throws std::runtime_error

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace content
