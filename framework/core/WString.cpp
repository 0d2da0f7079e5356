/*
 * Converts text between 8-bit and 16-bit units and parses decimal integers. Both conversions work
 * unit by unit and keep the length, but narrowing loses the high byte. Parsing takes digits from
 * the character table.
 */
#include "framework/core/WString.h"

#include "framework/core/CharClassTable.h"
#include "framework/core/ProgramError.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char16_t unit)
{
    return (CharClassTable::Lookup(unit).classBits & CharClassTable::Digit) != 0;
}

// Every script's digits run from its zero in ten consecutive units.
int32_t DigitValue(char16_t unit)
{
    // Counts the digits directly below the unit: '7' has seven. Where digit runs adjoin, 13 steps
    // still give 3.
    int32_t steps = 0;
    while (unit - steps > 0 && IsDigit(static_cast<char16_t>(unit - steps - 1))) {
        ++steps;
    }
    return steps % 10;
}

} // namespace

WString::WString(const String& text) : WString(char16_t(0), text.Length())
{
    char16_t* units = CharAt(0);
    for (int32_t i = 0; i < text.Length(); ++i) {
        // The signed char step extends the sign even where plain char is unsigned: 0xE9 becomes
        // U+FFE9.
        units[i] = static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(text[i])));
    }
}

String WStringToString(const WString& text)
{
    String narrow('\0', text.Length());
    char* bytes = narrow.CharAt(0);
    for (int32_t i = 0; i < text.Length(); ++i) {
        bytes[i] = static_cast<char>(text[i] & 0xFF);
    }
    return narrow;
}

int32_t WStringToInt(const WString& text)
{
    const bool negative = text.Length() > 0 && text[0] == u'-';
    // Past this magnitude the value is clamped; the digits are still checked.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (int32_t i = negative ? 1 : 0; i < text.Length(); ++i) {
        if (!IsDigit(text[i])) {
            throw ProgramError("not a decimal number");
        }
        // Clamping at every digit keeps the product within 64 bits; 2147483648 is kept so that
        // -2147483648 parses exactly.
        magnitude = std::min(magnitude * 10 + DigitValue(text[i]), kLimit);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
