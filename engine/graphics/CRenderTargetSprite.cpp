/*
 * Shows a render target through the ordinary sprite interface. The constructor takes a reference
 * on the target and loads; Load then describes the target's whole texture as one frame with one
 * piece.
 */
#include "engine/graphics/CRenderTargetSprite.h"

#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/CRenderTarget.h"
#include "engine/graphics/RenderTargets.h"
#include "engine/graphics/SpriteRegistry.h"

CRenderTargetSprite::CRenderTargetSprite(CRenderTarget* target) : target_(target)
{
    target_->AddRef();
    CRenderTargetSprite::Load(quality);
}

CRenderTargetSprite::~CRenderTargetSprite()
{
    // The sprite lets go of the texture before it gives up the target that owns it.
    Unload();
    grReleaseRenderTarget(target_);
}

void CRenderTargetSprite::Load(int)
{
    if (loaded) {
        Unload();
    }
    CBaseTexture* texture = grGetRenderTargetTexture(target_);
    if (texture == nullptr) {
        return;
    }
    // This reference belongs to the piece stored in frames below.
    texture->AddRef();
    SpritePiece piece;
    piece.textureRight = texture->width;
    piece.textureBottom = texture->height;
    piece.texture = texture;
    frames = {{piece}};
    width = fullWidth = int16_t(texture->width);
    height = fullHeight = int16_t(texture->height);
    loaded = true;
}

CRenderTargetSprite* grCreateRenderTargetSprite(CRenderTarget* target)
{
    // The constructor uses the target unchecked, so null stops here.
    if (target == nullptr) {
        return nullptr;
    }
    auto* sprite = new CRenderTargetSprite(target);
    SpriteRegistry::Register("", sprite);
    return sprite;
}
