/*
 * Implements an owned UTF-16 string whose constructors and assignments go through Assign, which
 * builds a fresh buffer of exactly the needed size. No length is stored; it is found by scanning
 * for the terminator, so a text ends at its first 0.
 */
#include "engine/text/gWString.h"

#include <algorithm>
#include <string>

#include "engine/text/TextConvert.h"

namespace {

size_t LengthOrZero(const char16_t* text)
{
    return text ? std::char_traits<char16_t>::length(text) : 0;
}

} // namespace

gWString::gWString()
{
    Assign(nullptr, 0);
}

gWString::gWString(const char16_t* text)
{
    Assign(text, LengthOrZero(text));
}

gWString::gWString(const gWString& other)
{
    Assign(other.c_str(), other.Length());
}

gWString& gWString::operator=(const gWString& other)
{
    if (this != &other) {
        Assign(other.c_str(), other.Length());
    }
    return *this;
}

void gWString::Assign(const char16_t* text, size_t length)
{
    // The new buffer is filled before the old one is freed, so the source may lie inside the
    // current text, and a failed allocation leaves the old text intact.
    auto buffer = std::make_unique<char16_t[]>(length + 1);
    std::copy_n(text, length, buffer.get());
    buffer[length] = 0;
    m_text = std::move(buffer);
}

void gWString::AssignUtf8(const char* text)
{
    if (!text || text[0] == '\0') {
        // Writing in place is possible because even the empty text owns one element.
        m_text[0] = 0;
        return;
    }
    std::u16string wide = NarrowToWide(text);
    Assign(wide.data(), wide.size());
}

gWString gWString::Concat(const gWString& other) const
{
    std::u16string joined(c_str(), Length());
    joined.append(other.c_str(), other.Length());
    return gWString(joined.c_str());
}

size_t gWString::Length() const
{
    // This scans the whole text on each call, so keep the result when it is needed repeatedly.
    return LengthOrZero(m_text.get());
}

gWString PathAddSeparatorW(const gWString& path, char16_t separator)
{
    size_t length = path.Length();
    if (length == 0) {
        return path;
    }
    char16_t last = path.c_str()[length - 1];
    if (last == u'/' || last == u'\\') {
        return path;
    }
    // Concat takes a gWString, so the single character needs its own terminator.
    const char16_t tail[2] = {separator, 0};
    return path.Concat(gWString(tail));
}
