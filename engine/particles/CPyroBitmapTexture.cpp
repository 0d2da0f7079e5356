/*
 * Packs particle sprites into shared atlas textures. PlaceSprite tries the atlases from s_first
 * onwards and calls Create only when none has room; Create links the new atlas at the head, and
 * Destroy takes it out again.
 */
#include "engine/particles/CPyroBitmapTexture.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/Textures.h"

CPyroBitmapTexture* CPyroBitmapTexture::s_first = nullptr;

namespace {

const TextureFormatInfo* AtlasFormat()
{
    return grGetTextureFormat(24, true, false);
}

} // namespace

CPyroBitmapTexture::CPyroBitmapTexture(int size)
    : CSoftwareAtlasTexture(nullptr, uint16_t(size), uint16_t(size), AtlasFormat())
{
    // The slot map counts in cells of kCell pixels, so the atlas size is divided down to whole
    // cells.
    const int cells = size / gTextureSlotMap::kCell;
    slotMap = std::make_unique<gTextureSlotMap>(cells, cells);
}

bool CPyroBitmapTexture::PlaceSprite(CBaseSprite& sprite, int width, int height)
{
    for (CPyroBitmapTexture* atlas = s_first; atlas != nullptr; atlas = atlas->next_) {
        if (atlas->TryPlace(sprite, width, height)) {
            return true;
        }
    }
    CPyroBitmapTexture* atlas = Create();
    if (atlas == nullptr) {
        return false;
    }
    if (atlas->TryPlace(sprite, width, height)) {
        return true;
    }
    // Nothing holds the empty atlas: the count going back to 0 deletes it.
    atlas->AddRef();
    atlas->Release();
    return false;
}

bool CPyroBitmapTexture::TryPlace(CBaseSprite& sprite, int width, int height)
{
    return Place(0, 0, sprite, format, 0, 0, width, height, 1, 1, true);
}

CPyroBitmapTexture* CPyroBitmapTexture::Create()
{
    auto* atlas = static_cast<CPyroBitmapTexture*>(
        grAttachTexture(new CPyroBitmapTexture(gGraphics.atlasSize)));
    // Only an attached texture joins the list; otherwise the caller gets null and the list stays
    // as it was.
    if (atlas != nullptr) {
        atlas->next_ = s_first;
        s_first = atlas;
    }
    return atlas;
}

void CPyroBitmapTexture::Destroy()
{
    // link is the address of the pointer that leads to an atlas, either s_first or a predecessor's
    // next_, so the head needs no special case. Unlinking comes before the base class destroys the
    // texture, so the list never leads to a dead atlas.
    for (CPyroBitmapTexture** link = &s_first; *link != nullptr; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
    CSoftwareAtlasTexture::Destroy();
}
