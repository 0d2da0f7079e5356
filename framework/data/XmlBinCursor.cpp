#include "framework/data/XmlBinCursor.h"

#include <bit>

namespace {

// A bit set in the lane of each 16-bit unit that is 0; lanes above the first
// 0 may be set wrongly, the lowest set bit never is.
uint64_t ZeroUnits(uint64_t word)
{
    constexpr uint64_t kOnes = 0x0001000100010001ull;
    constexpr uint64_t kHighs = 0x8000800080008000ull;
    return (word - kOnes) & ~word & kHighs;
}

} // namespace

bool XmlBinCursor::Text(char16_t* out, uint32_t& units)
{
    const uint8_t* const first = m_data + m_at;
    const uint8_t* const end = m_data + m_size;
    const uint8_t* at = first;
    // Units are stored little-endian: on such a machine texts copy four units
    // at a time, the word that holds the 0 unit included.
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t word = 0;
        while (end - at >= 8) {
            std::memcpy(&word, at, sizeof word);
            std::memcpy(out + (at - first) / 2, &word, sizeof word);
            if (const uint64_t zero = ZeroUnits(word); zero != 0) {
                at += std::countr_zero(zero) / 16 * 2;
                units = static_cast<uint32_t>(at - first) / 2;
                m_at += static_cast<size_t>(at - first) + 2;
                return true;
            }
            at += sizeof word;
        }
    }
    while (end - at >= 2 && (at[0] != 0 || at[1] != 0)) {
        out[(at - first) / 2] = UnitAt(static_cast<size_t>(at - m_data));
        at += 2;
    }
    if (end - at < 2) {
        return false;
    }
    units = static_cast<uint32_t>(at - first) / 2;
    m_at += static_cast<size_t>(at - first) + 2;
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
