#pragma once

#include <string>

namespace platform {

// The language part of the user's message locale (LC_ALL, then LC_MESSAGES,
// then LANG), lower-cased: "de" for de_DE.UTF-8. Empty for the C and POSIX
// locales or when none is set.
std::string SystemLocaleLanguage();

} // namespace platform
