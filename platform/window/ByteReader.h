/*
 * Moves a position through a buffer that it doesn't own, so the bytes must outlive both the reader
 * and the spans that Bytes hands out. The position never passes the end, which keeps the
 * subtraction in Remaining from wrapping round.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Little-endian fields from a buffer; every read checks the bounds and a
// failed read leaves the position where it was.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : m_data(data) {}

    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_data.size() - m_pos; }

    bool Seek(size_t pos)
    {
        if (pos > m_data.size()) {
            return false;
        }
        m_pos = pos;
        return true;
    }

    // The count is compared with what is left before it is added, as m_pos + count could wrap for
    // a huge count.
    bool Skip(size_t count) { return count <= Remaining() && Seek(m_pos + count); }

    bool Bytes(size_t count, std::span<const uint8_t>& out)
    {
        if (count > Remaining()) {
            return false;
        }
        out = m_data.subspan(m_pos, count);
        m_pos += count;
        return true;
    }

    bool U8(uint8_t& out) { return Read(1, out); }
    bool U16(uint16_t& out) { return Read(2, out); }
    bool U32(uint32_t& out) { return Read(4, out); }

    bool I32(int32_t& out)
    {
        uint32_t raw = 0;
        if (!U32(raw)) {
            return false;
        }
        out = static_cast<int32_t>(raw);
        return true;
    }

private:
    template <typename T> bool Read(size_t size, T& out)
    {
        if (size > Remaining()) {
            return false;
        }
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            // The first byte is the lowest: 34 12 (hex) gives 0x34 | 0x12 << 8 = 0x1234.
            value |= static_cast<uint64_t>(m_data[m_pos + i]) << (8 * i);
        }
        out = static_cast<T>(value);
        m_pos += size;
        return true;
    }

    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

} // namespace platform
