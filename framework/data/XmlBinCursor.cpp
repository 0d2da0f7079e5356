/*
 * Finds a name's end before copying, so a cut-off name changes nothing.
 */
#include "framework/data/XmlBinCursor.h"

bool XmlBinCursor::Name(String& value)
{
    const uint8_t* end = m_at;
    while (m_end - end >= 2 && end[0] != 0) {
        end += 2;
    }
    if (m_end - end < 2) {
        return false;
    }
    const auto length = static_cast<int32_t>((end - m_at) / 2);
    value = String('\0', length);
    char* bytes = value.CharAt(0);
    for (int32_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>(m_at[2 * i]);
    }
    // Steps past the ending unit too: three letters move the cursor 8 bytes.
    m_at = end + 2;
    return true;
}
