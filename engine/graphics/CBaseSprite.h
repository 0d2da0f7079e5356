#pragma once

#include "engine/graphics/SpritePiece.h"

#include <cstdint>
#include <vector>

// The engine's drawable image as the drawing code reads it: the frame size,
// the animation period and the frames, each a row of textured pieces. The
// sprite part completes this class (names, count, loading from files, the
// registry) and fills the frames.
class CBaseSprite {
public:
    CBaseSprite() = default;
    CBaseSprite(const CBaseSprite&) = delete;
    CBaseSprite& operator=(const CBaseSprite&) = delete;
    virtual ~CBaseSprite() = default;

    // Loads the frames when they are missing.
    virtual void EnsureLoaded() {}
    // The frame row shown at `time` milliseconds: (|time| mod period) × rows
    // / period, 0 without a period.
    int GetFrameIndex(int time);

    int16_t width = 0;
    int16_t height = 0;
    uint16_t period = 0;
    std::vector<std::vector<SpritePiece>> frames;
};
