#pragma once

#include <string>
#include <string_view>

// Looks a translation key ("#" included) up in the translation tables and
// returns its text, or the default when nothing is found.
std::u16string TranslateKey(std::string_view key, std::u16string_view defaultText);
