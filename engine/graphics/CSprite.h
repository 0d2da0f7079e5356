#pragma once

// The engine's drawable-image interface.
class CSprite {
public:
    CSprite() = default;
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;
    virtual ~CSprite() = default;

    virtual void EnsureLoaded() = 0;
    // Null when the sprite has no name.
    virtual const char* GetName() const { return nullptr; }
};
