#pragma once

#include <cstddef>

#include "engine/text/CStr.h"

// Copies src into dest until src's terminator or until n - 1 chars are
// copied, terminates dest, and returns the position in src after the last
// copied char. With n = 0, or when dest or src is null, nothing is written
// and src is returned.
const char* StrCopyN(char* dest, const char* src, size_t n);

// Lower-cases A to Z in place; other bytes stay. Returns the text.
char* StrToLower(char* text);

// True when no byte of the zero-terminated text is 0x80 or above.
bool IsAscii(const char* text);

CStr IntToString(int value);
