#include "framework/data/XmlBinCursor.h"

#include <cstring>

bool XmlBinCursor::U8(uint8_t& value)
{
    if (Remaining() < 1) {
        return false;
    }
    value = m_data[m_at++];
    return true;
}

bool XmlBinCursor::U16(uint16_t& value)
{
    if (Remaining() < 2) {
        return false;
    }
    value = UnitAt(m_at);
    m_at += 2;
    return true;
}

bool XmlBinCursor::I32(int32_t& value)
{
    if (Remaining() < 4) {
        return false;
    }
    const uint8_t* p = m_data + m_at;
    value = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                 (static_cast<uint32_t>(p[2]) << 16) |
                                 (static_cast<uint32_t>(p[3]) << 24));
    m_at += 4;
    return true;
}

bool XmlBinCursor::F32(float& value)
{
    int32_t bits = 0;
    if (!I32(bits)) {
        return false;
    }
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool XmlBinCursor::Text(WString& value)
{
    size_t end = m_at;
    while (end + 2 <= m_size && UnitAt(end) != 0) {
        end += 2;
    }
    if (end + 2 > m_size) {
        return false;
    }
    const int32_t length = static_cast<int32_t>((end - m_at) / 2);
    value = WString(char16_t(0), length);
    char16_t* units = value.CharAt(0);
    for (int32_t i = 0; i < length; ++i) {
        units[i] = UnitAt(m_at + 2 * static_cast<size_t>(i));
    }
    m_at = end + 2;
    return true;
}

bool XmlBinCursor::Name(String& value)
{
    size_t end = m_at;
    while (end + 2 <= m_size && m_data[end] != 0) {
        end += 2;
    }
    if (end + 2 > m_size) {
        return false;
    }
    const int32_t length = static_cast<int32_t>((end - m_at) / 2);
    value = String('\0', length);
    char* bytes = value.CharAt(0);
    for (int32_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>(m_data[m_at + 2 * static_cast<size_t>(i)]);
    }
    m_at = end + 2;
    return true;
}
