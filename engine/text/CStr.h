#pragma once

#include <cstddef>

// The engine side's owned, zero-terminated 8-bit text, used for paths and file
// names. It always owns a buffer; the empty text is a single terminator.
// A null source text counts as the empty text.
class CStr {
public:
    CStr();
    CStr(const char* text);
    CStr(const CStr& other);
    CStr& operator=(const CStr& other);
    ~CStr();

    void CopyFrom(const CStr& other);
    CStr Concat(const char* other) const;

    // Replaces the text by the UTF-8 form of a UTF-16 text.
    void AssignWide(const char16_t* text);

    // A copy of the path with the separator appended unless the path is empty
    // or already ends with a slash or a backslash.
    static CStr WithSeparator(const char* path, char separator);
    // WithSeparator(a, backslash) followed by b.
    static CStr JoinPath(const char* a, const char* b);

    const char* c_str() const { return m_text; }
    size_t Length() const;
    bool IsEmpty() const { return m_text[0] == '\0'; }

private:
    struct Adopt {};
    CStr(char* owned, Adopt);
    void Assign(const char* text, size_t length);

    char* m_text;
};
