#pragma once

#include "framework/core/String.h"
#include "framework/core/WString.h"

#include <cstddef>
#include <cstdint>

// Reads little-endian fields from a block of bytes; every read checks that
// the field lies inside the block and reports false, reading nothing, when
// it does not.
class XmlBinCursor {
public:
    XmlBinCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool U8(uint8_t& value);
    bool U16(uint16_t& value);
    bool I32(int32_t& value);
    bool F32(float& value);
    // 16-bit units up to and including a 0 unit.
    bool Text(WString& value);
    // The low byte of each unit, up to and including the first unit whose low
    // byte is 0.
    bool Name(String& value);

    size_t Offset() const { return m_at; }
    size_t Remaining() const { return m_size - m_at; }

private:
    uint16_t UnitAt(size_t offset) const
    {
        return static_cast<uint16_t>(m_data[offset] | (m_data[offset + 1] << 8));
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};
