#pragma once

#include "framework/core/CharClassTable.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How the XML text parser classes 16-bit units, and runs of units it can take
// at once: a run ends at the first unit that would do something else than
// join the text being read.
namespace xmltext {

enum : uint8_t {
    kPlain = 1, // ordinary outside quotes, with nothing to note
    kSpace = 2, // white space
};

// Units of a name looked at one by one before its scan goes eight at a
// time: most names are shorter. Unit by unit, the processor runs ahead on
// its guesses of the loop's branches; eight at a time, what comes after the
// name waits for the marks of its units.
constexpr size_t kShortRun = 16;

struct AsciiClasses {
    uint8_t bits[128] = {};

    constexpr AsciiClasses()
    {
        for (int unit = 0; unit < 128; ++unit) {
            const bool space = unit == ' ' || (unit >= 0x09 && unit <= 0x0D);
            // A quote toggles quoting, '=' starts a value and '&' an entity;
            // '<' and '>' bound tags; white space and control characters act
            // on their own.
            const bool noted = unit == '"' || unit == '=' || unit == '&';
            const bool plain = !noted && unit >= 0x21 && unit != '<' && unit != '>';
            bits[unit] = static_cast<uint8_t>((plain ? kPlain : 0) | (space ? kSpace : 0));
        }
    }
};

inline constexpr AsciiClasses kAscii;

// White space as the game's character table has it.
inline bool IsSpace(char16_t unit)
{
    if (unit < 0x80) {
        return (kAscii.bits[unit] & kSpace) != 0;
    }
    return (CharClassTable::Lookup(unit).classBits & CharClassTable::Space) != 0;
}

// The same units as kSpace marks, without a table look-up.
inline bool IsAsciiSpace(char16_t unit)
{
    constexpr uint64_t kSpaces = uint64_t{1} << ' ' | uint64_t{0x1F} << 0x09;
    return unit <= ' ' && ((kSpaces >> unit) & 1) != 0;
}

// White space as the C runtime classifies it.
inline bool IsCSpace(char16_t unit)
{
    return unit == ' ' || (unit >= 0x09 && unit <= 0x0D);
}

// Whether two texts hold the same units (with noSlash, none of them a '/');
// quicker than the standard comparison, which goes unit by unit, and for
// short names than a call.
template <bool noSlash> bool SameUnits(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    constexpr uint64_t kOnes = 0x0001000100010001ull;
    size_t i = 0;
    for (; i + 4 <= a.size(); i += 4) {
        uint64_t x = 0;
        uint64_t y = 0;
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        // A '/' leaves a zero unit, whose borrow sets its top bit.
        const uint64_t slashes = x ^ (kOnes * '/');
        if (x != y || (noSlash && ((slashes - kOnes) & ~slashes & (kOnes << 15)) != 0)) {
            return false;
        }
    }
    for (; i < a.size(); ++i) {
        if (a[i] != b[i] || (noSlash && a[i] == '/')) {
            return false;
        }
    }
    return true;
}

inline bool Same(std::u16string_view a, std::u16string_view b)
{
    return SameUnits<false>(a, b);
}

inline bool SameWithoutSlash(std::u16string_view a, std::u16string_view b)
{
    return SameUnits<true>(a, b);
}

inline bool IsPlain(char16_t unit)
{
    return unit < 0x80 ? (kAscii.bits[unit] & kPlain) != 0 : !IsSpace(unit);
}

#if defined(__SSE2__)
// What an eight-unit step found: a unit that ends the run, a unit that needs
// a closer look, or neither (fewer than eight units were left).
enum class Found { None, End, Look };

// Steps eight units at a time up to the first group in which marks (which
// gives the lanes of the units that end the run and of those that need a
// closer look) marks a unit: that unit's index, or where the steps ended.
// Telling the two kinds apart here spares loading the unit again.
template <class Marks>
[[gnu::always_inline]] inline size_t ScanEight(const char16_t* units, size_t at, size_t end,
                                               Marks marks, Found& found)
{
    while (end - at >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        const auto [ends, looks] = marks(v);
        const auto lookMask = static_cast<uint32_t>(_mm_movemask_epi8(looks));
        const uint32_t marked = static_cast<uint32_t>(_mm_movemask_epi8(ends)) | lookMask;
        if (marked != 0) {
            const int lane = std::countr_zero(marked);
            found = ((lookMask >> lane) & 1) != 0 ? Found::Look : Found::End;
            return at + static_cast<size_t>(lane) / 2;
        }
        at += 8;
    }
    found = Found::None;
    return at;
}

inline __m128i Equal(__m128i v, char16_t unit)
{
    return _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(unit)));
}
#endif

// Where a run of name units from at ends: ordinary units outside quotes.
[[gnu::always_inline]] inline size_t NameEnd(const char16_t* units, size_t at, size_t end,
                                             bool& entities)
{
    const size_t shortEnd = std::min(end, at + kShortRun);
    while (at < shortEnd && units[at] < 0x80 && (kAscii.bits[units[at]] & kPlain) != 0) {
        ++at;
    }
    if (at < shortEnd && units[at] < 0x80 && units[at] != '&') {
        return at;
    }
    for (;;) {
#if defined(__SSE2__)
        Found found = Found::None;
        at = ScanEight(
            units, at, end,
            [](__m128i v) {
                // Control characters and white space (up to 0x20), and the
                // units that act in a tag, end it; '&' and non-ASCII units
                // are looked at. Compared as signed, units from 0x8000 are
                // below 0x21 too, and looked at all the same.
                const __m128i low = _mm_cmplt_epi16(v, _mm_set1_epi16(0x21));
                const __m128i tagMark = _mm_and_si128(_mm_cmpgt_epi16(v, _mm_set1_epi16(0x3B)),
                                                      _mm_cmplt_epi16(v, _mm_set1_epi16(0x3F)));
                const __m128i ends = _mm_or_si128(_mm_or_si128(low, Equal(v, u'"')), tagMark);
                // Unsigned, as signed with the top bits flipped.
                const __m128i sign = _mm_set1_epi16(static_cast<short>(0x8000));
                const __m128i high = _mm_cmpgt_epi16(_mm_xor_si128(v, sign),
                                                     _mm_xor_si128(_mm_set1_epi16(0x7F), sign));
                return std::pair{ends, _mm_or_si128(Equal(v, u'&'), high)};
            },
            found);
        if (found == Found::End) {
            return at;
        }
#endif
        while (at < end && units[at] < 0x80 && (kAscii.bits[units[at]] & kPlain) != 0) {
            ++at;
        }
        if (at >= end) {
            return at;
        }
        if (units[at] == '&') {
            entities = true;
        } else if (!IsPlain(units[at])) {
            return at;
        }
        ++at;
    }
}

// Where a quoted value from at ends: at its closing quote, or at a '=' (which
// inside a tag starts a value again, even quoted).
[[gnu::always_inline]] inline size_t QuotedEnd(const char16_t* units, size_t at, size_t end,
                                               int32_t& lines, bool& entities)
{
    for (;;) {
#if defined(__SSE2__)
        Found found = Found::None;
        at = ScanEight(
            units, at, end,
            [](__m128i v) {
                return std::pair{_mm_or_si128(Equal(v, u'"'), Equal(v, u'=')),
                                 _mm_or_si128(Equal(v, u'&'), Equal(v, u'\n'))};
            },
            found);
        if (found == Found::End) {
            return at;
        }
#endif
        while (at < end && units[at] != '"' && units[at] != '=' && units[at] != '&' &&
               units[at] != '\n') {
            ++at;
        }
        if (at >= end) {
            return at;
        }
        if (units[at] == '\n') {
            ++lines;
        } else if (units[at] == '&') {
            entities = true;
        } else {
            return at;
        }
        ++at;
    }
}

// Where a run of ASCII white space from at ends.
inline size_t SpacesEnd(const char16_t* units, size_t at, size_t end, int32_t& lines)
{
    while (at < end && IsAsciiSpace(units[at])) {
        lines += units[at] == '\n' ? 1 : 0;
        ++at;
    }
    return at;
}

} // namespace xmltext
