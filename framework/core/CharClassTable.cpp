/*
 * Answers class and case questions about UTF-16 units from one table with an entry per unit. The
 * constructor first gives each unit a default entry, then lays the spans from the included data
 * over it. Both lookups index the finished table directly, so no bounds check is needed.
 */
#include "framework/core/CharClassTable.h"

#include <cstddef>

namespace {

struct CharClassSpan {
    char16_t first;
    char16_t last;
};

struct CharClassStridedSpan {
    char16_t first;
    char16_t last;
    uint8_t stride;
};

struct CharClassCaseSpan {
    char16_t first;
    char16_t last;
    uint8_t stride;
    int32_t delta;
};

#include "framework/core/CharClassData.inc"

constexpr size_t kUnitCount = 0x10000;

struct Table {
    CharClassEntry entries[kUnitCount];

    Table()
    {
        for (size_t unit = 0; unit < kUnitCount; ++unit) {
            // Must run before the marking below, because it overwrites the whole entry, class bits
            // included.
            entries[unit] = {static_cast<uint16_t>(unit), 0, 0};
        }
        Mark(kLetterSpans, CharClassTable::Letter);
        Mark(kDigitSpans, CharClassTable::Digit);
        Mark(kSpaceSpans, CharClassTable::Space);
        for (const CharClassStridedSpan& span : kUpperSpans) {
            for (uint32_t unit = span.first; unit <= span.last; unit += span.stride) {
                entries[unit].classBits |= CharClassTable::Upper;
            }
        }
        for (const CharClassCaseSpan& span : kCaseSpans) {
            for (uint32_t unit = span.first; unit <= span.last; unit += span.stride) {
                // The delta is signed and added to the unit: 0x41 with a delta of 32 gives 0x61.
                entries[unit].otherCase = static_cast<uint16_t>(unit + span.delta);
            }
        }
    }

    template <size_t N> void Mark(const CharClassSpan (&spans)[N], uint8_t bit)
    {
        for (const CharClassSpan& span : spans) {
            // The counter is wider than 16 bits so that a span ending at 0xFFFF terminates instead
            // of wrapping to 0.
            for (uint32_t unit = span.first; unit <= span.last; ++unit) {
                entries[unit].classBits |= bit;
            }
        }
    }
};

const Table& TheTable()
{
    // Built on first use; the static's guard makes that safe from any thread.
    static const Table table;
    return table;
}

} // namespace

const CharClassEntry& CharClassTable::Lookup(char16_t unit)
{
    return TheTable().entries[unit];
}

const CharClassEntry& CharClassTable::Lookup8(char byte)
{
    // Byte 0xE9 becomes -23, then index 0xFFE9; the signed char cast keeps this independent of
    // plain char's signedness.
    auto widened = static_cast<int16_t>(static_cast<signed char>(byte));
    return TheTable().entries[static_cast<uint16_t>(widened)];
}
