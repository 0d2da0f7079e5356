#pragma once

#include <string_view>

// Two-letter code of a primary language number of the system's language
// identifiers; "en" for numbers without one.
const char* LanguageCodeFromId(int languageId);

// Primary language number for a locale's language code, 0 when unknown.
int LanguageIdFromLocaleCode(std::string_view code);
