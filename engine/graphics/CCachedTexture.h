#pragma once

#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/gDblList.h"

// A texture on the texture cache list, in the order of last use.
class CCachedTexture : public CBaseTexture, public gDblListItem<CCachedTexture> {
public:
    CCachedTexture(std::shared_ptr<platform::Texture> texture, uint16_t width, uint16_t height,
                   const TextureFormatInfo* format);
    ~CCachedTexture() override;

    virtual bool IsShared() const { return true; }
    // Marks the texture as the most recently used.
    void Load() override;
    uint32_t GetSize() const override { return Bytes(); }

    static gDblList<CCachedTexture>& CacheList();
};
