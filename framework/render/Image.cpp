/*
 * Manages a picture's engine sprite, its optional hit mask and, for off-screen images, the render
 * target behind the sprite. Loading sets the size first and then reads the mask, whose byte count
 * follows from that size. Render targets are built by MakeRenderTarget, both at creation and when
 * GetSprite finds the surface gone.
 */
#include "framework/render/Image.h"

#include "engine/files/cFileManager.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CRenderTargetSprite.h"
#include "engine/graphics/RenderTargets.h"
#include "engine/graphics/Sprites.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/render/Math.h"

namespace {

bool IsPowerOfTwo(int value)
{
    // Clearing the lowest set bit leaves 0 for a power of two: 64 & 63 is 0, 48 & 47 is 32. Zero
    // passes as well.
    return (value & (value - 1)) == 0;
}

} // namespace

Image::~Image()
{
    grReleaseSprite(sprite);
    if (renderTarget != nullptr) {
        grReleaseRenderTarget(renderTarget);
    }
}

void Image::LoadFromFile(const String& path)
{
    renderTarget = nullptr;
    sprite = grLoadSprite(path.Chars(), nullptr);
    if (sprite == nullptr) {
        throw ProgramError("image file gives no picture");
    }
    SetSize(sprite->width, sprite->height);
    LoadMask(path);
    isRenderTarget = false;
}

ResourceRef<Image> Image::CreateRenderTarget(int width, int height)
{
    ResourceRef<Image> image(new Image());
    image->isRenderTarget = true;
    image->SetSize(width, height);
    image->MakeRenderTarget();
    return image;
}

CBaseSprite* Image::GetSprite()
{
    // A frame count of 0 marks the lost surface. The rebuild replaces both pointers, so fetch the
    // sprite again for each draw instead of keeping it.
    if (isRenderTarget && grGetSpriteFrameCount(sprite) == 0) {
        grReleaseSprite(sprite);
        grReleaseRenderTarget(renderTarget);
        MakeRenderTarget();
    }
    return sprite;
}

int Image::MaskBit(int x, int y) const
{
    if (mask == nullptr || x < 0 || x >= width || y < 0 || y >= height) {
        return -1;
    }
    // Bits run row after row without padding, lowest bit first: in an image 10 wide, pixel (3, 2)
    // is bit 23, which is bit 7 of byte 2.
    const int bit = x + width * y;
    return (mask[bit / 8] >> (bit % 8)) & 1;
}

String Image::MaskPath(const String& path)
{
    const int32_t dot = path.LastIndexOf('.');
    const String base = dot < 0 ? path : path.Substring(0, dot);
    return base + String(".alpha");
}

// In whole numbers: a float loses the last bits of pictures above 2^24
// pixels and comes out a byte short.
int32_t Image::MaskSize(int width, int height)
{
    return static_cast<int32_t>((int64_t{width} * height + 7) / 8);
}

void Image::LoadMask(const String& path)
{
    const String name = MaskPath(path);
    if (!FileExists(name.Chars())) {
        return;
    }
    const int32_t size = MaskSize(width, height);
    FileStream stream;
    stream.Open(name, false);
    // A file that is too short is ignored and the image stays without a mask, so MaskBit cannot
    // index past the bytes read.
    if (stream.Size() >= size) {
        auto bytes = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
        stream.Read(bytes.get(), size);
        mask = std::move(bytes);
    }
}

void Image::MakeRenderTarget()
{
    renderTarget = grCreateRenderTarget(width, height);
    sprite = grCreateRenderTargetSprite(renderTarget);
}

void Image::SetSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    texScaleX = 1.0f;
    texScaleY = 1.0f;
    powerOfTwo = IsPowerOfTwo(width) && IsPowerOfTwo(height);
}
