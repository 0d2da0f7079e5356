#pragma once

#include <cstdint>

// The render-state block every drawing call carries: addressing and filters
// of the two texture stages, the stage operations, the blend byte (source
// factor in the low nibble, destination in the high nibble, 0 = blending off)
// and the colour write mask.
struct BlendState {
    // Addressing: 0 wrap, 1 clamp. Filters: 0 point, 1 linear.
    int32_t addressU0 = 1;
    int32_t addressV0 = 1;
    int32_t addressU1 = 0;
    int32_t addressV1 = 0;
    uint8_t magFilter0 = 1;
    uint8_t minFilter0 = 1;
    uint8_t magFilter1 = 1;
    uint8_t minFilter1 = 1;
    // Texture operation codes; stage 1 alpha follows colorOp1 (off with it,
    // else modulate).
    uint8_t alphaOp0 = 1;
    uint8_t colorOp0 = 1;
    uint8_t colorOp1 = 1;
    uint8_t blend = 0;
    uint8_t colourMask = 15;

    // Stage 0 clamped, stage 1 wrapped, linear filters, all channels written,
    // every operation off and no blending.
    BlendState() = default;
    // The same addressing, filters and mask with the operations and blend of a
    // packed word: alphaOp0 in the low byte, then colorOp0, colorOp1, blend.
    explicit BlendState(uint32_t packed) { SetPacked(packed); }
    // The same addressing, filters and mask with the three operations and the
    // blend byte. Additive blending (0x25) without texture alpha to weigh by
    // becomes ONE, ONE.
    BlendState(uint8_t colorOp0, uint8_t alphaOp0, uint8_t colorOp1, uint8_t blend);

    // The game's presets, compared by address: additive (source alpha onto
    // the target), inverse alpha (the darkening passes) and replace.
    static const BlendState Additive;
    static const BlendState InverseAlpha;
    static const BlendState Replace;

    uint32_t Packed() const;
    void SetPacked(uint32_t packed);

    bool Equals(const BlendState& other) const { return *this == other; }
    friend bool operator==(const BlendState&, const BlendState&) = default;
};
