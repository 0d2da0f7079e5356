#pragma once

// Class tests over the character table, on a 16-bit unit (an 8-bit char
// converts with sign extension, as the 8-bit lookups do).
namespace Locale {

bool IsDigit(char16_t c);
bool IsLetterOrDigit(char16_t c);
// What text input accepts as printable: the same letters and digits.
inline bool IsPrint(char16_t c)
{
    return IsLetterOrDigit(c);
}

} // namespace Locale
