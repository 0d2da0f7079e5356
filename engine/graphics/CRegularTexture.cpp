/*
 * Fills a cached texture from its image file on demand. Load opens the file, locks the texture,
 * copies the pixels that fit and sets loaded_ last, so a failed open or lock leaves the texture
 * unloaded and a later Load tries again.
 */
#include "engine/graphics/CRegularTexture.h"

#include "engine/app/AppMessages.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/graphics/Textures.h"

#include <algorithm>
#include <cstdlib>

CRegularTexture::CRegularTexture(std::shared_ptr<platform::Texture> texture, uint16_t width,
                                 uint16_t height, const TextureFormatInfo* format,
                                 std::string fileName)
    : CCachedTexture(std::move(texture), width, height, format), fileName_(std::move(fileName))
{
}

void CRegularTexture::Load()
{
    if (loaded_) {
        return;
    }
    std::unique_ptr<cFileImage> image;
    std::unique_ptr<cFileImage> alpha;
    if (grOpenImage(fileName_, nullptr, image, alpha) != 0) {
        appWarning("file not found", fileName_.c_str(), 0);
        return;
    }
    int pitch = 0;
    void* bits = grLockTexture(this, pitch);
    if (bits == nullptr) {
        return;
    }
    // An image smaller than its texture (a grown one) fills its top-left.
    const cFileImage& source = image ? *image : *alpha;
    // The size is taken without its sign and cut to the texture, so the copy stays inside the
    // locked bits: a 300-pixel-wide image in a 256-wide texture copies 256 columns, a 100-pixel
    // one copies 100.
    const int copyWidth = std::min(std::abs(source.GetWidth()), int(width));
    const int copyHeight = std::min(std::abs(source.GetHeight()), int(height));
    grCopyImageToTexture(format, image.get(), alpha.get(), 0, 0, copyWidth, copyHeight, bits, 0, 0,
                         format != nullptr ? int(format->bytesPerPixel) : 0, pitch);
    grUnlockTexture(this);
    loaded_ = true;
    CCachedTexture::Load();
}
