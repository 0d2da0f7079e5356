#pragma once

#include "framework/core/CharClassTable.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How the XML text parser classes 16-bit units, and runs of units it can take
// at once: a run ends at the first unit that would do something else than
// join the text being read.
namespace xmltext {

enum : uint8_t {
    kPlain = 1,       // ordinary outside quotes, with nothing to note
    kQuotedPlain = 2, // the same inside quotes
    kSpace = 4,       // white space
};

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
            bits[unit] = static_cast<uint8_t>((plain ? kPlain : 0) | (noted ? 0 : kQuotedPlain) |
                                              (space ? kSpace : 0));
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

inline bool IsAsciiSpace(char16_t unit)
{
    return unit < 0x80 && (kAscii.bits[unit] & kSpace) != 0;
}

// White space as the C runtime classifies it.
inline bool IsCSpace(char16_t unit)
{
    return unit == ' ' || (unit >= 0x09 && unit <= 0x0D);
}

inline bool IsPlain(char16_t unit)
{
    return unit < 0x80 ? (kAscii.bits[unit] & kPlain) != 0 : !IsSpace(unit);
}

inline bool IsQuotedPlain(char16_t unit)
{
    return unit >= 0x80 || (kAscii.bits[unit] & kQuotedPlain) != 0;
}

#if defined(__SSE2__)
// Steps eight units at a time up to the first group in which stops (which
// marks the units that end the run) marks one: that unit's index, or where
// the eight-unit steps ended.
template <class Stops> size_t ScanEight(const char16_t* units, size_t at, size_t end, Stops stops)
{
    while (end - at >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(stops(v)));
        if (mask != 0) {
            return at + static_cast<size_t>(std::countr_zero(mask)) / 2;
        }
        at += 8;
    }
    return at;
}

// Lanes of v equal to one of the units.
inline __m128i AnyOf(__m128i v, __m128i found, std::initializer_list<char16_t> units)
{
    for (const char16_t unit : units) {
        found = _mm_or_si128(found, _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(unit))));
    }
    return found;
}
#endif

// Where a run of plain ASCII units from at ends.
inline size_t PlainAsciiEnd(const char16_t* units, size_t at, size_t end)
{
#if defined(__SSE2__)
    at = ScanEight(units, at, end, [](__m128i v) {
        // Units from 0x8000 compare as negative, so below 0x21 as well.
        const __m128i outside = _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x21)),
                                             _mm_cmpgt_epi16(v, _mm_set1_epi16(0x7F)));
        return AnyOf(v, outside, {u'"', u'<', u'>', u'=', u'&'});
    });
#endif
    while (at < end && units[at] < 0x80 && (kAscii.bits[units[at]] & kPlain) != 0) {
        ++at;
    }
    return at;
}

// Where a run of units inside quotes from at ends: at a quote, a '=', a '&'
// or a line feed.
inline size_t QuotedPlainEnd(const char16_t* units, size_t at, size_t end)
{
#if defined(__SSE2__)
    at = ScanEight(units, at, end, [](__m128i v) {
        return AnyOf(v, _mm_setzero_si128(), {u'"', u'=', u'&', u'\n'});
    });
#endif
    while (at < end && units[at] != '"' && units[at] != '=' && units[at] != '&' &&
           units[at] != '\n') {
        ++at;
    }
    return at;
}

// Where a run of name units from at ends: ordinary units outside quotes.
inline size_t NameEnd(const char16_t* units, size_t at, size_t end, bool& entities)
{
    for (;;) {
        at = PlainAsciiEnd(units, at, end);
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
inline size_t QuotedEnd(const char16_t* units, size_t at, size_t end, int32_t& lines,
                        bool& entities)
{
    for (;;) {
        at = QuotedPlainEnd(units, at, end);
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
