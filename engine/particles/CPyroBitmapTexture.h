#pragma once

#include "engine/graphics/CSoftwareAtlasTexture.h"

class CBaseSprite;

// An atlas shared by the particle kit's textures. The live ones form a list,
// newest first, that each leaves when its last piece goes.
class CPyroBitmapTexture : public CSoftwareAtlasTexture {
public:
    explicit CPyroBitmapTexture(int size);

    // Makes the sprite's pixels of width × height piece 0 of its first frame
    // in the first atlas with room, else in a new one; false when no atlas
    // can take it.
    static bool PlaceSprite(CBaseSprite& sprite, int width, int height);

    static CPyroBitmapTexture* First() { return s_first; }
    CPyroBitmapTexture* Next() const { return next_; }

protected:
    void Destroy() override;

private:
    bool TryPlace(CBaseSprite& sprite, int width, int height);
    static CPyroBitmapTexture* Create();

    static CPyroBitmapTexture* s_first;
    CPyroBitmapTexture* next_ = nullptr;
};
