// STAND-IN until the localisation tables exist: every key is unknown.
#include "engine/text/Localisation.h"

std::u16string TranslateKey(std::string_view, std::u16string_view defaultText)
{
    return std::u16string(defaultText);
}
