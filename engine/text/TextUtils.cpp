/*
 * Small helpers for zero-terminated strings that work byte by byte and touch ASCII letters only,
 * whatever the locale.
 */
#include "engine/text/TextUtils.h"

#include <charconv>

const char* StrCopyN(char* dest, const char* src, size_t n)
{
    if (!dest || !src || n == 0) {
        return src;
    }
    size_t copied = 0;
    // One place is kept for the terminator: with n = 4, "abcdef" is copied as "abc" and the result
    // points at 'd'.
    while (copied + 1 < n && src[copied] != '\0') {
        dest[copied] = src[copied];
        ++copied;
    }
    dest[copied] = '\0';
    return src + copied;
}

char* StrToLower(char* text)
{
    for (char* c = text; c && *c; ++c) {
        if (*c >= 'A' && *c <= 'Z') {
            *c = static_cast<char>(*c - 'A' + 'a');
        }
    }
    return text;
}

bool IsAscii(const char* text)
{
    for (const char* c = text; c && *c; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80) {
            return false;
        }
    }
    return true;
}

CStr IntToString(int value)
{
    char digits[16] = {};
    // to_chars writes no terminator; the zero-filled array supplies it.
    std::to_chars(digits, digits + sizeof digits - 1, value);
    return CStr(digits);
}
