#pragma once

#include "framework/core/String.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Reads little-endian fields from a block of bytes; every read checks that
// the field lies inside the block and reports false, reading nothing, when
// it does not.
class XmlBinCursor {
public:
    XmlBinCursor(const uint8_t* data, size_t size) : m_begin(data), m_at(data), m_end(data + size)
    {
    }

    bool U8(uint8_t& value)
    {
        if (Remaining() < 1) {
            return false;
        }
        value = *m_at++;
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
        value = static_cast<int32_t>(static_cast<uint32_t>(UnitAt(m_at)) |
                                     (static_cast<uint32_t>(UnitAt(m_at + 2)) << 16));
        m_at += 4;
        return true;
    }
    // 16-bit units up to and including a 0 unit, copied to out without the 0;
    // out has room for them and 8 units more, which may be written over.
    bool Text(char16_t* out, uint32_t& units);

    // The low byte of each unit, up to and including the first unit whose low
    // byte is 0.
    bool Name(String& value);

    size_t Offset() const { return static_cast<size_t>(m_at - m_begin); }
    const uint8_t* Here() const { return m_at; }
    // n bytes that the caller has checked are there.
    void Skip(size_t n) { m_at += n; }
    size_t Remaining() const { return static_cast<size_t>(m_end - m_at); }

private:
    static uint16_t UnitAt(const uint8_t* at)
    {
        return static_cast<uint16_t>(at[0] | (at[1] << 8));
    }

    const uint8_t* m_begin;
    const uint8_t* m_at;
    const uint8_t* m_end;
};

inline bool XmlBinCursor::Text(char16_t* out, uint32_t& units)
{
    const uint8_t* at = m_at;
    char16_t* to = out;
#if defined(__SSE2__)
    // Units are stored little-endian, as the machine holds them: texts copy
    // eight units at a time, the block that holds the 0 unit included.
    for (size_t blocks = Remaining() / 16; blocks > 0; --blocks, at += 16, to += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
        const auto zeros =
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, _mm_setzero_si128())));
        if (zeros != 0) {
            const auto zero = static_cast<size_t>(std::countr_zero(zeros));
            const uint8_t* const start = m_at;
            m_at = at + zero + 2;
            units = static_cast<uint32_t>(at + zero - start) / 2;
            return true;
        }
    }
#endif
    while (m_end - at >= 2 && (at[0] != 0 || at[1] != 0)) {
        *to++ = UnitAt(at);
        at += 2;
    }
    if (m_end - at < 2) {
        return false;
    }
    units = static_cast<uint32_t>(at - m_at) / 2;
    m_at = at + 2;
    return true;
}
