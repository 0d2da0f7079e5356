#pragma once

#include "framework/core/BasicString.h"

// The game's 8-bit text. Bytes compare as signed values and look up the
// character table sign-extended, so only ASCII letters change case and only
// ASCII digits and white space are recognised.
class String : public BasicString<String, char> {
public:
    using BasicString::BasicString;

    static int UnitOrder(char c) { return static_cast<signed char>(c); }
    static const CharClassEntry& Classify(char c) { return CharClassTable::Lookup8(c); }

    String& Append(const String& other) { return BasicString::Append(other); }
    String& Append(char c) { return AppendChar(c); }

    // Decimal text with '0's put in front until it is minWidth long (before a
    // '-': -5 at width 4 gives "00-5").
    static String FromInt(int32_t value, int32_t minWidth = 0)
    {
        return FormatInt(value, minWidth);
    }

    // Start positions from 0 up to Length() - sub.Length() - 1 only: a match
    // that ends at the last byte, or one as long as the text, is not found.
    int32_t FindString(const String& sub) const
    {
        return FindUnits(sub, Length() - sub.Length() - 1);
    }

    // The name between the last backslash and the last '.' after it (to the
    // end when there is none).
    String FileTitle() const;
    // From the last '.' after the last backslash, dot included; empty without one.
    String Extension() const;

private:
    // Where the extension starts: the last '.' after the last backslash, or the end.
    int32_t ExtensionStart() const;
};

// Key order of maps with String keys.
inline int CompareKeys(const String& a, const String& b)
{
    return String::Compare(a, b);
}
