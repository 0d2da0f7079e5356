#pragma once

#include "framework/core/ResourceRef.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"

#include <cstdint>
#include <memory>

class CBaseSprite;
class CRenderTarget;

// A picture the game draws: a file image through the engine's sprites (with
// an optional 1-bit hit mask from a ".alpha" file beside it), or an off-screen
// render target that game code draws into. An image without a sprite draws
// nothing.
class Image : public ResourceRecord {
public:
    Image() = default;
    ~Image();

    // Fills a record the image cache made. A file that gives no sprite throws
    // ProgramError; the record then stays without a sprite.
    void LoadFromFile(const String& path);
    static ResourceRef<Image> CreateRenderTarget(int width, int height);

    // The sprite to draw with. A render target whose surface is gone is made
    // anew at the same size, empty.
    CBaseSprite* GetSprite();

    // Hit test of pixel (x, y): -1 outside the image or without a mask, else
    // the mask bit.
    int MaskBit(int x, int y) const;

    // The hit-mask file of an image path: everything from the last '.' of the
    // whole path replaced by ".alpha".
    static String MaskPath(const String& path);
    // Bytes of the mask of a width x height image: ceil(width * height / 8).
    static int32_t MaskSize(int width, int height);

    CBaseSprite* sprite = nullptr;
    CRenderTarget* renderTarget = nullptr;
    std::unique_ptr<uint8_t[]> mask;
    bool powerOfTwo = false;
    int32_t width = 0;
    int32_t height = 0;
    float texScaleX = 1.0f;
    float texScaleY = 1.0f;
    bool isRenderTarget = false;

private:
    void LoadMask(const String& path);
    void MakeRenderTarget();
    void SetSize(int newWidth, int newHeight);
};
