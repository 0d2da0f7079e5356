/*
 * Turns decimal text into numbers without ever failing. ParseInteger reads blanks, a sign and
 * digits, and both public functions build on its result. Reading stops at the first other
 * character, so "12px" gives 12, and null gives 0.
 */
#include "engine/config/Ini.h"

#include <cstdint>

namespace {

struct ParsedInteger {
    uint32_t magnitude;
    bool negative;
    const char* rest;
};

// Wraps like 32-bit arithmetic on overflow instead of failing.
ParsedInteger ParseInteger(const char* text)
{
    const char* c = text ? text : "";
    while (*c == ' ' || *c == '\t') {
        ++c;
    }
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') {
        ++c;
    }
    uint32_t magnitude = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        // Unsigned, so overflow is defined: "4294967297" ends as 1.
        magnitude = magnitude * 10u + static_cast<uint32_t>(*c - '0');
    }
    return {magnitude, negative, c};
}

// Digits beyond this add nothing a float can hold.
constexpr int kMaxFractionDigits = 18;

} // namespace

int AsciiToInt(const char* text)
{
    ParsedInteger parsed = ParseInteger(text);
    uint32_t value = parsed.negative ? 0u - parsed.magnitude : parsed.magnitude;
    return static_cast<int>(value);
}

float AsciiToFloat(const char* text)
{
    ParsedInteger parsed = ParseInteger(text);
    uint64_t fraction = 0;
    double scale = 1.0;
    if (*parsed.rest == '.') {
        int digits = 0;
        for (const char* c = parsed.rest + 1; *c >= '0' && *c <= '9'; ++c, ++digits) {
            // Eighteen digits also keep fraction within 64 bits; later ones are skipped, not
            // rounded.
            if (digits < kMaxFractionDigits) {
                fraction = fraction * 10u + static_cast<uint64_t>(*c - '0');
                scale *= 10.0;
            }
        }
    }
    // "-2.50" has magnitude 2, fraction 50 and scale 100; the sign comes last, so "-0.5" stays
    // negative.
    double value = parsed.magnitude + static_cast<double>(fraction) / scale;
    return static_cast<float>(parsed.negative ? -value : value);
}
