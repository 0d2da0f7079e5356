// Line grammar of ini files, shared by UTF-8 and UTF-16 text.
#include "engine/config/gINI.h"

#include <type_traits>

#include "engine/app/AppMessages.h"
#include "engine/config/Log.h"
#include "engine/text/TextConvert.h"

namespace {

template <class Ch> using Text = std::basic_string_view<Ch>;

template <class Ch> bool IsIniSpace(Ch c)
{
    return c == Ch(' ') || (c >= Ch('\t') && c <= Ch('\r'));
}

template <class Ch> bool IsLineBreak(Ch c)
{
    return c == Ch('\r') || c == Ch('\n');
}

// The text up to the next CR or LF; the position moves past the whole run of
// line breaks that follows.
template <class Ch> Text<Ch> TakeLine(Text<Ch> text, size_t& position)
{
    size_t end = position;
    while (end < text.size() && !IsLineBreak(text[end])) {
        ++end;
    }
    Text<Ch> line = text.substr(position, end - position);
    while (end < text.size() && IsLineBreak(text[end])) {
        ++end;
    }
    position = end;
    return line;
}

template <class Ch> struct KeyValue {
    Text<Ch> key;
    Text<Ch> value;
};

// The key runs to the first blank or "="; the value is what follows the run of
// blanks and "=" after it, without trailing blanks. Comments give no key.
template <class Ch> KeyValue<Ch> SplitLine(Text<Ch> line)
{
    size_t i = 0;
    while (i < line.size() && IsIniSpace(line[i])) {
        ++i;
    }
    if (i < line.size() && line[i] == Ch(';')) {
        return {};
    }
    size_t keyStart = i;
    while (i < line.size() && !IsIniSpace(line[i]) && line[i] != Ch('=')) {
        ++i;
    }
    Text<Ch> key = line.substr(keyStart, i - keyStart);
    while (i < line.size() && (IsIniSpace(line[i]) || line[i] == Ch('='))) {
        ++i;
    }
    size_t valueEnd = line.size();
    while (valueEnd > i && IsIniSpace(line[valueEnd - 1])) {
        --valueEnd;
    }
    return {key, line.substr(i, valueEnd - i)};
}

std::string ToUtf8(Text<char> text)
{
    return std::string(text);
}

std::string ToUtf8(Text<char16_t> text)
{
    return WideToNarrowN(text.data(), text.size() * 2);
}

template <class Ch> void ReportMissingValue(const std::string& keyName)
{
    if constexpr (std::is_same_v<Ch, char>) {
        EngineLog(4, "(gIniKey): Key wihout a value (%s)!\n", keyName.c_str());
    } else {
        EngineLog(4, "Warning (gIniKey): Key wihout a value (Tavo)!\n");
    }
}

} // namespace

void gINI::ParseTavoBuffer(std::string_view text)
{
    Parse(text);
}

void gINI::ParseTavoBuffer(std::u16string_view text)
{
    Parse(text);
}

// The text ends at its first zero, as a zero-terminated buffer would.
template <class Ch> void gINI::Parse(Text<Ch> text)
{
    text = text.substr(0, text.find(Ch(0)));
    gIniSection* current = nullptr;
    size_t position = 0;
    while (position < text.size()) {
        if (!ParseLine(TakeLine(text, position), current)) {
            return;
        }
    }
}

// False when the line stops the parse (a malformed section header).
template <class Ch> bool gINI::ParseLine(Text<Ch> line, gIniSection*& current)
{
    KeyValue<Ch> parts = SplitLine(line);
    if (parts.key.empty()) {
        return true;
    }
    if (parts.key[0] == Ch('[')) {
        size_t close = parts.key.find(Ch(']'));
        if (close == Text<Ch>::npos || close == 1) {
            ReportInvalidSection(ToUtf8(line));
            return false;
        }
        current = &GetOrCreateSection(ToUtf8(parts.key.substr(1, close - 1)).c_str());
        return true;
    }
    if (!current) {
        current = &GetOrCreateSection(kIniDefaultSection);
    }
    std::string name = ToUtf8(parts.key);
    if (parts.value.empty()) {
        ReportMissingValue<Ch>(name);
    }
    current->SetKey(name, std::basic_string<Ch>(parts.value));
    return true;
}

void gINI::ReportInvalidSection(const std::string& line) const
{
    std::string caption = "gINI::ParseTavoBuffer::Invalid section detected in file " + m_fileName;
    appError(caption.c_str(), line.c_str());
}
