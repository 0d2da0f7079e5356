/*
 * Splits values into bytes by shifting, so the output is little-endian on any processor, and
 * gathers them through Put. The owner must call Flush after the last value, as destruction sends
 * nothing.
 */
#include "framework/data/XmlBinSaveBuffer.h"

#include <cstring>

void XmlBinSaveBuffer::U8(uint8_t value)
{
    Put(&value, 1);
}

void XmlBinSaveBuffer::U16(uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    Put(bytes, sizeof bytes);
}

void XmlBinSaveBuffer::I32(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                              static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    Put(bytes, sizeof bytes);
}

void XmlBinSaveBuffer::Units(const WString& text)
{
    for (int32_t i = 0; i < text.Length(); ++i) {
        U16(text[i]);
    }
    U16(0);
}

void XmlBinSaveBuffer::Flush()
{
    m_sink(m_buffer.data(), m_used);
    m_used = 0;
}

void XmlBinSaveBuffer::Put(const uint8_t* bytes, size_t n)
{
    // Flushing makes enough room only for pieces up to 1,024 bytes; the callers here pass at most
    // four.
    if (m_buffer.size() - m_used < n) {
        Flush();
    }
    std::memcpy(m_buffer.data() + m_used, bytes, n);
    m_used += n;
}
