#pragma once

#include "framework/core/BasicString.h"

// The game's 8-bit text. Bytes compare as signed values.
class String : public BasicString<String, char> {
public:
    using BasicString::BasicString;

    static int UnitOrder(char c) { return static_cast<signed char>(c); }

    String& Append(const String& other) { return BasicString::Append(other); }
    String& Append(char c) { return AppendChar(c); }
};

// Key order of maps with String keys.
inline int CompareKeys(const String& a, const String& b)
{
    return String::Compare(a, b);
}
