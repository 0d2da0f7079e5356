// STAND-IN until the engine's fonts exist.
#include "engine/fonts/FontStandIn.h"

// Null can be passed straight on, because the three functions below ignore their font argument.
CGraphFont* BuiltInFontStandIn()
{
    return nullptr;
}

int grGetTextWidth(CGraphFont*, const char16_t*, int)
{
    return 0;
}

int grGetFontHeight(CGraphFont*)
{
    return 0;
}

void grDrawText(void*, CGraphFont*, int, int, float, float, const char16_t*, uint32_t, uint32_t,
                int, int)
{
}
