/*
 * Keeps text in a heap buffer that each object owns alone and that is at least one byte long, so
 * m_text can be read without a null check. Copies duplicate the characters, and joins build a new
 * buffer that the result takes over. Null source text is turned into empty text before it is
 * measured or copied.
 */
#include "engine/text/CStr.h"

#include "engine/text/TextConvert.h"

#include <cstring>
#include <string>

namespace {

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

char* NewText(const char* text, size_t length)
{
    char* buffer = new char[length + 1];
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return buffer;
}

} // namespace

CStr::CStr() : m_text(NewText("", 0)) {}

CStr::CStr(const char* text) : m_text(NewText(OrEmpty(text), std::strlen(OrEmpty(text)))) {}

// The buffer must come from new[], since the destructor releases it with delete[].
CStr::CStr(char* owned, Adopt) : m_text(owned) {}

CStr::CStr(const CStr& other) : m_text(NewText(other.m_text, other.Length())) {}

CStr& CStr::operator=(const CStr& other)
{
    CopyFrom(other);
    return *this;
}

CStr::~CStr()
{
    delete[] m_text;
}

void CStr::CopyFrom(const CStr& other)
{
    if (this != &other) {
        Assign(other.m_text, other.Length());
    }
}

void CStr::Assign(const char* text, size_t length)
{
    // Copying before releasing lets the text point into the old buffer, and a failed allocation
    // leaves the old text whole.
    char* replacement = NewText(text, length);
    delete[] m_text;
    m_text = replacement;
}

CStr CStr::Concat(const char* other) const
{
    const char* tail = OrEmpty(other);
    size_t ownLength = Length();
    size_t tailLength = std::strlen(tail);
    char* joined = new char[ownLength + tailLength + 1];
    std::memcpy(joined, m_text, ownLength);
    std::memcpy(joined + ownLength, tail, tailLength + 1);
    return CStr(joined, Adopt{});
}

size_t CStr::Length() const
{
    return std::strlen(m_text);
}

CStr CStr::WithSeparator(const char* path, char separator)
{
    CStr result(path);
    size_t length = result.Length();
    if (length == 0) {
        return result;
    }
    char last = result.m_text[length - 1];
    if (last == '/' || last == '\\') {
        return result;
    }
    const char tail[2] = {separator, '\0'};
    return result.Concat(tail);
}

// An empty first part gets no separator, so the result is then just b.
CStr CStr::JoinPath(const char* a, const char* b)
{
    return WithSeparator(a, '\\').Concat(b);
}

void CStr::AssignWide(const char16_t* text)
{
    if (!text || text[0] == 0) {
        m_text[0] = '\0';
        return;
    }
    std::string narrow = WideToNarrow(text);
    Assign(narrow.c_str(), narrow.size());
}
