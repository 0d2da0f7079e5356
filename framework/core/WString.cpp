#include "framework/core/WString.h"

WString::WString(const String& text) : WString(char16_t(0), text.Length())
{
    char16_t* units = CharAt(0);
    for (int32_t i = 0; i < text.Length(); ++i) {
        units[i] = static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(text[i])));
    }
}

String WStringToString(const WString& text)
{
    String narrow('\0', text.Length());
    char* bytes = narrow.CharAt(0);
    for (int32_t i = 0; i < text.Length(); ++i) {
        bytes[i] = static_cast<char>(text[i] & 0xFF);
    }
    return narrow;
}
