/*
 * Takes the first locale variable that is set and not empty and reduces it to a lower-case
 * language code.
 */
#include "platform/system/Locale.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

const char* MessageLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && value[0] != '\0') {
            return value;
        }
    }
    return "";
}

} // namespace

std::string SystemLocaleLanguage()
{
    std::string_view locale = MessageLocale();
    // "pt_BR.UTF-8" is cut at the underscore and gives "pt"; without any of the three marks the
    // whole text is kept.
    std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") {
        return {};
    }
    std::string code;
    for (char c : language) {
        code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return code;
}

} // namespace platform
