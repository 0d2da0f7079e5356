/*
 * Builds the window frame as one ordered list of pieces and draws it in two batches. The split
 * falls after the lights, because the blend state changes there.
 */
#include "screens/WindowFrame.h"

#include "framework/render/Renderer.h"

#include <algorithm>

namespace Game {

std::array<FramePiece, 29> WindowFrameDraws(const WindowFramePieces& pieces, const FloatRect& rect)
{
    const std::array<FramePiece, 8> glow = pieces.GlowPieces(rect);
    const std::array<FramePiece, 9> shadow = pieces.ShadowPieces(rect);
    const std::array<FramePiece, 12> edges = pieces.EdgePieces(rect);
    std::array<FramePiece, 29> draws;
    // 8 + 9 + 12 pieces fill the 29 places exactly; a change to one group's size must change the
    // total as well.
    auto next = std::copy(glow.begin(), glow.end(), draws.begin());
    next = std::copy(shadow.begin(), shadow.end(), next);
    std::copy(edges.begin(), edges.end(), next);
    return draws;
}

void DrawWindowFrame(Renderer* renderer, const WindowFramePieces& pieces, const FloatRect& rect)
{
    const std::array<FramePiece, 29> draws = WindowFrameDraws(pieces, rect);
    DrawFramePieces(renderer, draws.data(), kWindowFrameLightCount, Color::White);
    // This must stay between the batches: earlier, the lights would lose the caller's blend state.
    renderer->SetBlendState(nullptr);
    DrawFramePieces(renderer, draws.data() + kWindowFrameLightCount,
                    static_cast<int32_t>(draws.size()) - kWindowFrameLightCount, Color::White);
}

} // namespace Game
