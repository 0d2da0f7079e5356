#pragma once

#include <cstdint>

// What the texture cache asks of a texture.
class CCachedTextureInterface {
public:
    virtual ~CCachedTextureInterface() = default;

    virtual void Load() {}
    virtual void Unload() {}
    // Bytes the texture takes, as the cache counts them.
    virtual uint32_t GetSize() const { return 0; }
    virtual void SetLoaded() {}
};
