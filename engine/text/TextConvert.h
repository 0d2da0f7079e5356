#pragma once

#include <cstddef>
#include <string>

// Conversions between the engine's text encodings. Engine texts are UTF-8,
// font texts UTF-16; old ini files may be in code page 1251. A null source
// gives the empty text. Invalid input never fails: each byte that starts no
// valid UTF-8 sequence, and each unpaired surrogate, becomes U+FFFD.

std::string WideToNarrow(const char16_t* text);
// Converts exactly byteCount bytes (two per character) of the text.
std::string WideToNarrowN(const char16_t* text, size_t byteCount);

std::u16string NarrowToWide(const char* text);
std::u16string NarrowToWideN(const char* text, size_t byteCount);

std::u16string Cp1251ToWide(const char* bytes, size_t count);
std::string Cp1251ToUtf8(const char* bytes, size_t count);

// Length of the sequence starting at bytes when it is well formed as the ini
// reader judges it (lead byte plus the continuation bytes its form asks for,
// five-byte forms F8 and F9 included), else 0.
size_t Utf8SequenceLength(const unsigned char* bytes, size_t remaining);
// Overlong forms and surrogate code points pass; the check only decides
// between UTF-8 and code page 1251 for files without a signature.
bool IsValidUtf8(const char* bytes, size_t length);
