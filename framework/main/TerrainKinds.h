#pragma once

#include "framework/core/WString.h"

#include <cstdint>

// What a walk-map cell's terrain-kind byte means.
struct TerrainKind {
    // 0: not walkable; a straight path needs equal values at both ends.
    uint8_t passValue;
    // Multiplies a unit's walking speed.
    float speedFactor;
    // 0 none, 1 ground, 2 snow, 3 water and shore, 4 inside a building.
    int32_t group;
    // Editor label.
    WString label;
    // The kind's colour in the editor overlay, alpha in the top byte.
    uint32_t overlayColour;
};

constexpr int kTerrainKindCount = 9;
extern const TerrainKind TerrainKinds[kTerrainKindCount];
