#pragma once

#include "framework/render/FloatRect.h"
#include "gui/FramePiece.h"
#include "gui/WindowFramePieces.h"

#include <array>

class Renderer;

namespace Game {

// The lights come first in the frame's drawing order.
constexpr int kWindowFrameLightCount = 8;

// Every draw of the frame around rect, in order: the lights, the shadow with
// the background, then corners, borders and sides.
std::array<FramePiece, 29> WindowFrameDraws(const WindowFramePieces& pieces, const FloatRect& rect);

// The frame of the briefing page and of the menus, in opaque white. The
// lights take the blend state in force; the rest is drawn in the default one,
// which stays selected.
void DrawWindowFrame(Renderer* renderer, const WindowFramePieces& pieces, const FloatRect& rect);

} // namespace Game
