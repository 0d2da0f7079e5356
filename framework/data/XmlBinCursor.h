#pragma once

#include "framework/core/String.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads little-endian fields from a block of bytes; every read checks that
// the field lies inside the block and reports false, reading nothing, when
// it does not.
class XmlBinCursor {
public:
    XmlBinCursor(const uint8_t* data, size_t size, size_t at = 0)
        : m_data(data), m_size(size), m_at(at)
    {
    }

    bool U8(uint8_t& value)
    {
        if (Remaining() < 1) {
            return false;
        }
        value = m_data[m_at++];
        return true;
    }
    bool U16(uint16_t& value)
    {
        if (Remaining() < 2) {
            return false;
        }
        value = UnitAt(m_at);
        m_at += 2;
        return true;
    }
    bool I32(int32_t& value)
    {
        if (Remaining() < 4) {
            return false;
        }
        const uint8_t* p = m_data + m_at;
        value = static_cast<int32_t>(
            static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
            (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
        m_at += 4;
        return true;
    }
    // 16-bit units up to and including a 0 unit, copied to out without the 0;
    // out has room for them and 4 units more, which may be written over.
    bool Text(char16_t* out, uint32_t& units);

    // The low byte of each unit, up to and including the first unit whose low
    // byte is 0.
    bool Name(String& value);

    size_t Offset() const { return m_at; }
    const uint8_t* Here() const { return m_data + m_at; }
    // n bytes that the caller has checked are there.
    void Skip(size_t n) { m_at += n; }
    size_t Remaining() const { return m_size - m_at; }

private:
    uint16_t UnitAt(size_t offset) const
    {
        return static_cast<uint16_t>(m_data[offset] | (m_data[offset + 1] << 8));
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at;
};
