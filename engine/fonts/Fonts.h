#pragma once

#include <cstdint>
#include <string>

class CGraphFont;
struct BlendState;

// Text width truncated toward 0; 0 without a font.
int grGetTextWidth(CGraphFont* font, const char16_t* text, int count);
int grGetFontHeight(CGraphFont* font);
// State: 0 disabled, 1 normal, 2 selected, 3 pressed. Alignment: 0 centre,
// above 0 right or bottom edge at the position, below 0 left or top edge.
void grDrawText(const BlendState& target, CGraphFont* font, int x, int y, float scaleX,
                float scaleY, const char16_t* text, uint32_t colour, int state, int hAlign,
                int vAlign);
// A font with a reference for the caller, by key (the name when null). A
// font entry of the resource descriptions gives the quality (and a sprite
// font its localized flag); without one a description loads with quality -1
// and a new sprite font with the default sprite quality.
CGraphFont* grLoadFont(const std::string& name, const char* alphaName, const char* key);
void grReleaseFont(CGraphFont* font);
