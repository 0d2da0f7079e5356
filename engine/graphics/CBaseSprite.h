#pragma once

#include "engine/graphics/CSprite.h"
#include "engine/graphics/SpritePiece.h"

#include <cstdint>
#include <string>
#include <vector>

// The engine's drawable image: frames, each a row of textured pieces, with
// the frame size and the animation period. Registered sprites are counted
// (1 after construction) and deleted by the release of the last reference.
// A sprite unloaded around a device reset keeps its size and animation and
// loads again on its next use.
class CBaseSprite : public CSprite {
public:
    CBaseSprite() = default;
    ~CBaseSprite() override;

    // Loads the frames when they are missing and applies the stored
    // animation.
    void EnsureLoaded() override;
    const char* GetName() const override { return name.empty() ? nullptr : name.c_str(); }
    // Makes the frames (nothing when loaded or without a name).
    virtual void Load(int quality);
    // Drops the frames and their texture references.
    virtual void Unload();
    virtual bool IsFromFile() const { return true; }

    // The frame row shown at `time` milliseconds: (|time| mod period) × rows
    // / period, 0 without a period.
    int GetFrameIndex(int time);
    // Stores the animation; a frame count other than the rows re-cuts the
    // full image into that many horizontal bands.
    void SetAnimation(int period, int frameCount);
    bool IsLoaded() const { return loaded; }

    int16_t width = 0;
    int16_t height = 0;
    int refCount = 1;
    std::string name;
    // Empty: the default companion.
    std::string alphaName;
    int quality = 0;
    int storedPeriod = -1;
    int storedFrameCount = -1;
    std::vector<std::vector<SpritePiece>> frames;
    bool localized = false;
    uint16_t period = 0;
    int16_t fullWidth = 0;
    int16_t fullHeight = 0;

protected:
    bool loaded = false;
};

// Releases a piece's texture reference, first freeing its atlas cells.
void grReleasePieceTexture(SpritePiece& piece);
