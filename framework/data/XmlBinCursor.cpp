#include "framework/data/XmlBinCursor.h"

#include <bit>

namespace {

// Whether one of the four 16-bit lanes of the word is 0; the same in either
// byte order.
bool HasZeroUnit(uint64_t word)
{
    constexpr uint64_t kOnes = 0x0001000100010001ull;
    constexpr uint64_t kHighs = 0x8000800080008000ull;
    return ((word - kOnes) & ~word & kHighs) != 0;
}

// The count of 16-bit units from first before a 0 unit, or SIZE_MAX when
// none comes before end.
size_t UnitsBeforeZero(const uint8_t* first, const uint8_t* end)
{
    const uint8_t* at = first;
    // Texts are long runs of non-zero units: skip them four units at a time.
    uint64_t word = 0;
    while (end - at >= 8 && (std::memcpy(&word, at, sizeof word), !HasZeroUnit(word))) {
        at += sizeof word;
    }
    while (end - at >= 2 && (at[0] != 0 || at[1] != 0)) {
        at += 2;
    }
    return end - at >= 2 ? static_cast<size_t>(at - first) / 2 : SIZE_MAX;
}

} // namespace

bool XmlBinCursor::Text(std::vector<char16_t>& pool)
{
    const size_t units = UnitsBeforeZero(m_data + m_at, m_data + m_size);
    if (units == SIZE_MAX) {
        return false;
    }
    const size_t first = pool.size();
    pool.resize(first + units);
    // An empty text copies nothing (an empty pool has no storage at all).
    if (units > 0) {
        char16_t* unit = pool.data() + first;
        // Units are stored little-endian: on such a machine they copy as they are.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(unit, m_data + m_at, units * sizeof(char16_t));
        } else {
            for (size_t i = 0; i < units; ++i) {
                unit[i] = UnitAt(m_at + 2 * i);
            }
        }
    }
    m_at += 2 * units + 2;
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
