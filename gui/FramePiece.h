#pragma once

#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "objects/Animation.h"

#include <array>
#include <cstdint>

class Renderer;

namespace Game {

// One draw of a frame piece: plain at (rect.x, rect.y), or stretched into
// rect and turned by angle (radians, clockwise on the screen) about pivot
// (fractions of rect).
struct FramePiece {
    Animation* piece = nullptr;
    FloatRect rect;
    float angle = 0.0f;
    FloatPoint pivot;
    bool stretched = true;
    bool mirrored = false;

    bool operator==(const FramePiece&) const = default;
};

// Each piece with its animation's mirror flag set as the piece asks.
void DrawFramePieces(Renderer* renderer, const FramePiece* pieces, int32_t count, Color colour);

// The nine-piece frame of text boxes and list views around rect: a corner
// image turned for each corner, a border image along each edge, a
// background filling the inside, each placed in whole points.
std::array<FramePiece, 9> ControlFramePieces(const FloatRect& rect, Animation* corner,
                                             Animation* border, Animation* background);

} // namespace Game
