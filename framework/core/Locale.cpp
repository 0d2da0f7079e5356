/*
 * Both tests mask the class bits the character table gives for the unit, so neither keeps any
 * state.
 */
#include "framework/core/Locale.h"

#include "framework/core/CharClassTable.h"

namespace Locale {

bool IsDigit(char16_t c)
{
    return (CharClassTable::Lookup(c).classBits & CharClassTable::Digit) != 0;
}

bool IsLetterOrDigit(char16_t c)
{
    return (CharClassTable::Lookup(c).classBits &
            (CharClassTable::Letter | CharClassTable::Digit)) != 0;
}

} // namespace Locale
