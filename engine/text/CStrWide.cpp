/*
 * Sets a CStr from UTF-16 text, emptying it in place for null or empty input.
 */
#include "framework/core/CStr.h"

#include <string>

#include "engine/text/TextConvert.h"

void CStr::AssignWide(const char16_t* text)
{
    if (!text || text[0] == 0) {
        m_text[0] = '\0';
        return;
    }
    std::string narrow = WideToNarrow(text);
    Assign(narrow.c_str(), narrow.size());
}
