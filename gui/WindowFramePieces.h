#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"
#include "gui/FramePiece.h"
#include "objects/Animation.h"

#include <array>

namespace Game {

// The twelve images of the decorated window frame that dialogs and menus put
// around a rectangle, and where each is drawn for a given rectangle.
struct WindowFramePieces {
    // All twelve from data\images\gui\dialog_window\; a missing one is a
    // ProgramError.
    void Load();

    // The lights round the edges, drawn in the caller's blend state.
    std::array<FramePiece, 8> GlowPieces(const FloatRect& rect) const;
    // The shadow inside the frame with the background.
    std::array<FramePiece, 9> ShadowPieces(const FloatRect& rect) const;
    // Corners, borders and sides, in whole points.
    std::array<FramePiece, 12> EdgePieces(const FloatRect& rect) const;

    HandleOf<Animation> cornerTop;
    HandleOf<Animation> cornerBot;
    HandleOf<Animation> borderTop;
    HandleOf<Animation> borderBot;
    HandleOf<Animation> sideTop;
    HandleOf<Animation> sideBot;
    HandleOf<Animation> sideWeave;
    HandleOf<Animation> shadowCorner;
    HandleOf<Animation> shadow;
    HandleOf<Animation> background;
    HandleOf<Animation> cornerLight;
    HandleOf<Animation> borderLight;
};

} // namespace Game
