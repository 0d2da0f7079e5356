#pragma once

#include "framework/core/BasicString.h"
#include "framework/core/String.h"

// The game's 16-bit text (UTF-16 code units). Units compare unsigned and look
// up the whole character table.
class WString : public BasicString<WString, char16_t> {
public:
    using BasicString::BasicString;
    // Widening copy: each byte sign-extended (0x80-0xFF become U+FF80-U+FFFF).
    explicit WString(const String& text);

    static int UnitOrder(char16_t c) { return c; }
    static const CharClassEntry& Classify(char16_t c) { return CharClassTable::Lookup(c); }

    // Decimal text, '-' for negatives, no padding.
    static WString FromInt(int32_t value) { return FormatInt(value, 0); }

    // count units from start.
    WString Mid(int32_t start, int32_t count) const { return Substring(start, count); }
    // Every start position from 0 up to and including Length() - needle.Length().
    int32_t FindString(const WString& needle) const
    {
        return FindUnits(needle, Length() - needle.Length());
    }
};

// Narrowing copy: the low byte of each unit.
String WStringToString(const WString& text);
// An optional leading '-', then digits by the character table, each counting
// by its own value (U+0660 is 0 like '0'); anything else is a ProgramError.
// Empty text and a lone '-' give 0; values beyond 32 bits are clamped.
int32_t WStringToInt(const WString& text);
