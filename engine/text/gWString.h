#pragma once

#include <cstddef>
#include <memory>

// The engine's owned, zero-terminated UTF-16 text. It always owns a buffer;
// the empty text is a single 0. Copies are deep. A null source text counts as
// the empty text.
class gWString {
public:
    gWString();
    gWString(const char16_t* text);
    gWString(const gWString& other);
    gWString& operator=(const gWString& other);
    ~gWString() = default;

    // Replaces the text by the UTF-16 form of a UTF-8 text.
    void AssignUtf8(const char* text);
    gWString Concat(const gWString& other) const;

    const char16_t* c_str() const { return m_text.get(); }
    size_t Length() const;
    bool IsEmpty() const { return m_text[0] == 0; }

private:
    void Assign(const char16_t* text, size_t length);

    std::unique_ptr<char16_t[]> m_text;
};

// A copy of the path with the separator appended unless the path is empty or
// already ends with a slash or a backslash.
gWString PathAddSeparatorW(const gWString& path, char16_t separator);
