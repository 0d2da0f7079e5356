#pragma once

#include "engine/graphics/CBaseTexture.h"

// A texture object whose device texture its owner supplies (a render
// target's texture).
class CBitmapTexture : public CBaseTexture {
public:
    CBitmapTexture(uint16_t width, uint16_t height) : CBaseTexture(nullptr, width, height, nullptr)
    {
    }
};
